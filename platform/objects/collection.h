#pragma once
// A growable list of objects in the classic framework's style. It owns its items unless
// told otherwise (shouldDelete = false): an owning collection destroys what it holds when
// it is destroyed. It starts with room for `limit` items and grows by `delta` items at a
// time, up to MAXCOLLECTIONSIZE; with delta 0 it never grows.
//
// Streamed as type 50: count, limit and delta (16-bit each), then every item as an object.
#include <memory>
#include <vector>

#include "platform/objects/object.h"
#include "platform/objects/registry.h"

namespace objects {

class TCollection : public TStreamable {
public:
    static constexpr int MAXCOLLECTIONSIZE = 16380;
    static constexpr StreamType STREAMTYPE = 50;

    TCollection(int limit, int delta);
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;
    ~TCollection() override;  // frees the items when shouldDelete, else only lets go of them

    bool shouldDelete = true;

    int getCount() const { return static_cast<int>(items_.size()); }
    int getLimit() const { return limit_; }
    int getDelta() const { return delta_; }
    // Room for `limit` items (never below the count, never above the maximum).
    void setLimit(int limit);
    // The most items it can come to hold: its limit when it never grows, else the maximum.
    int maxCount() const { return delta_ == 0 ? limit_ : MAXCOLLECTIONSIZE; }
    // Grows the limit by whole deltas, as inserting `count` items one at a time would, in
    // one step: for a run of inserts whose length is known, without a reallocation per delta.
    void growFor(int count);

    // The item at 0-based index; std::out_of_range for an index outside 0..count-1.
    TObject* at(int index) const;
    // The position of this very object, or -1.
    virtual int indexOf(const TObject* item) const;

    // Places the item before position index (0..count). Returns false, changing nothing,
    // when the collection is full and cannot grow; the caller then still has the item.
    // An owning collection owns the item once this returns true.
    bool atInsert(int index, TObject* item);
    // Adds at the end (a sorted collection places by key instead); false as for atInsert.
    virtual bool insert(TObject* item);

    // Takes the item out and hands it back, not destroyed: if the collection owned it,
    // the caller owns it now.
    [[nodiscard]] TObject* atRemove(int index);
    void atFree(int index);       // takes the item out and destroys it
    void free(TObject* item);     // the same for this very object, when held
    void freeAll();               // destroys every item
    void removeAll();             // lets go of every item without destroying any

    template <class F>
    void forEach(F&& f) const {
        for (TObject* item : items_) f(item);
    }

    StreamType streamType() const override { return STREAMTYPE; }
    void write(TStream& s) const override;
    static std::unique_ptr<TCollection> load(TStream& s);

protected:
    // Reads the collection's own fields into this empty collection (its type number has
    // been read). Damaged counts are a StreamError::get.
    virtual void readFrom(TStream& s);
    // One item read from the stream; the plain collection takes any object, or none.
    virtual std::unique_ptr<TObject> readItem(TStream& s);
    // Adds one item read from the stream.
    virtual void storeLoaded(std::unique_ptr<TObject> item);

private:
    std::vector<TObject*> items_;
    int limit_ = 0;
    int delta_ = 0;
};

// Registers the plain collection (type 50) with the registry.
void registerCollection(TStreamRegistry& registry);

}  // namespace objects
