#pragma once
// A collection kept in the order of compare(), where an item's key is the item itself.
// It holds no two items whose keys compare equal: inserting such an item leaves the
// collection unchanged and the caller keeps the item.
//
// Streamed as the plain collection followed by the duplicates flag (one byte, 0). On
// reading, the items are inserted one by one, so the order and the no-duplicates rule
// hold even for a damaged stream (a repeated key is dropped).
#include <memory>
#include <stdexcept>

#include "platform/objects/collection.h"
#include "platform/objects/stream.h"

namespace objects {

class TSortedCollection : public TCollection {
public:
    using TCollection::TCollection;

    // Binary search: true when an item compares equal to key, with index its position;
    // otherwise false, with index the position where key would be inserted.
    bool search(const TObject* key, int& index) const;
    // The position of an item whose key compares equal to this one's, or -1.
    int indexOf(const TObject* item) const override;
    // Places the item by its key. Returns false, changing nothing, for nullptr, for an
    // item whose key equals one held, and when the collection cannot grow.
    bool insert(TObject* item) override;
    // Places an item that sorts after every item held, as insert does but with one
    // comparison (with the last item): for items that come already in order. False,
    // changing nothing, for nullptr, an item out of order or equal to the last, and when
    // the collection cannot grow.
    bool insertLast(TObject* item);

    void write(TStream& s) const override;

protected:
    // Negative when key1 sorts before key2, 0 when equal, positive after.
    virtual int compare(const TObject* key1, const TObject* key2) const = 0;

    void readFrom(TStream& s) override;
    void storeLoaded(std::unique_ptr<TObject> item) override;
};

// A sorted collection of T: typed access, and an insert that makes ownership explicit.
template <class T>
class TSortedCollectionOf : public TSortedCollection {
public:
    using TSortedCollection::TSortedCollection;

    T* at(int index) const { return static_cast<T*>(TSortedCollection::at(index)); }
    [[nodiscard]] T* atRemove(int index) { return static_cast<T*>(TSortedCollection::atRemove(index)); }

    bool search(const T& key, int& index) const { return TSortedCollection::search(&key, index); }
    int indexOf(const T& key) const { return TSortedCollection::indexOf(&key); }

    // For a collection that does not own its items (or when the caller manages the
    // lifetime): true when stored; false when refused, and the caller still has it.
    bool insert(T* item) { return TSortedCollection::insert(item); }
    // For an owning collection: the item moves in, and nullptr comes back; a refused
    // item comes back to the caller unchanged (dropping the result destroys it).
    [[nodiscard]] std::unique_ptr<T> insert(std::unique_ptr<T> item) {
        if (!shouldDelete) throw std::logic_error("owning insert into a collection that does not own its items");
        if (TSortedCollection::insert(item.get())) item.release();
        return item;
    }

    // insert's owning form, for items that come in order (see TSortedCollection::insertLast).
    [[nodiscard]] std::unique_ptr<T> insertLast(std::unique_ptr<T> item) {
        if (!shouldDelete) throw std::logic_error("owning insert into a collection that does not own its items");
        if (TSortedCollection::insertLast(item.get())) item.release();
        return item;
    }

    template <class F>
    void forEach(F&& f) const {
        for (int i = 0; i < getCount(); ++i) f(*at(i));
    }

protected:
    virtual int compareItems(const T& a, const T& b) const = 0;

    // Items come from the stream only as objects of type T. When T has a type number of
    // its own, another number is refused before anything is built: a damaged list can
    // never make objects of other kinds (a collection of collections) grow inside it.
    std::unique_ptr<TObject> readItem(TStream& s) override {
        std::unique_ptr<T> item;
        if constexpr (requires { T::STREAMTYPE; })
            item = s.getAs<T>(T::STREAMTYPE);
        else
            item = s.getAs<T>();
        if (!item) throw StreamError(StreamError::Kind::get, "an empty entry in a sorted list");
        return item;
    }

private:
    int compare(const TObject* key1, const TObject* key2) const final {
        return compareItems(*static_cast<const T*>(key1), *static_cast<const T*>(key2));
    }
};

}  // namespace objects
