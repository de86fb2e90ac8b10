/*
 * A growable list of object pointers that can write itself to a stream and be rebuilt from one.
 * Insertions go through atInsert, which enforces a logical limit kept apart from the vector's own
 * capacity, while loading sets the limit first and then appends directly. Removing an item hands
 * the pointer back; freeing also deletes it, and shouldDelete decides which of the two happens to
 * the remaining items at destruction.
 */
#include "platform/objects/collection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/objects/stream.h"

namespace objects {

TCollection::TCollection(int limit, int delta) : delta_(std::max(delta, 0)) { setLimit(limit); }

TCollection::~TCollection() {
    if (shouldDelete)
        freeAll();
    else
        removeAll();
}

// The limit never drops below the current count, so lowering it cannot lose items.
void TCollection::setLimit(int limit) {
    limit_ = std::clamp(limit, getCount(), MAXCOLLECTIONSIZE);
    items_.reserve(static_cast<std::size_t>(limit_));
}

void TCollection::growFor(int count) {
    if (delta_ == 0 || count <= limit_) return;
    // Rounds the shortfall up to whole steps of delta_: with limit 10, delta 5 and count 18, 8
    // missing places become 10 and the limit 20.
    setLimit(limit_ + (count - limit_ + delta_ - 1) / delta_ * delta_);
}

TObject* TCollection::at(int index) const {
    if (index < 0 || index >= getCount())
        throw std::out_of_range("collection index " + std::to_string(index) + " out of range");
    return items_[static_cast<std::size_t>(index)];
}

int TCollection::indexOf(const TObject* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

bool TCollection::atInsert(int index, TObject* item) {
    if (index < 0 || index > getCount())
        throw std::out_of_range("collection index " + std::to_string(index) + " out of range");
    if (getCount() == limit_) {
        // A false return leaves the item with the caller, who still has to dispose of it. With a
        // delta of 0 the collection has a fixed size.
        if (delta_ == 0 || limit_ == MAXCOLLECTIONSIZE) return false;
        setLimit(limit_ + delta_);
    }
    items_.insert(items_.begin() + index, item);
    return true;
}

bool TCollection::insert(TObject* item) { return atInsert(getCount(), item); }

TObject* TCollection::atRemove(int index) {
    TObject* item = at(index);
    items_.erase(items_.begin() + index);
    return item;
}

void TCollection::atFree(int index) { delete atRemove(index); }

void TCollection::free(TObject* item) {
    const int index = indexOf(item);
    if (index >= 0) atFree(index);
}

void TCollection::freeAll() {
    std::vector<TObject*> items;
    // The list is emptied before the first delete, so a destructor that looks at this collection
    // finds no pointers to objects already gone.
    items.swap(items_);
    for (TObject* item : items) delete item;
}

void TCollection::removeAll() { items_.clear(); }

void TCollection::write(TStream& s) const {
    // The order count, limit, delta, items is the one readFrom expects; change both together.
    s.writeInt16(static_cast<std::int16_t>(getCount()));
    s.writeInt16(static_cast<std::int16_t>(limit_));
    s.writeInt16(static_cast<std::int16_t>(delta_));
    for (const TObject* item : items_) {
        const auto* streamable = dynamic_cast<const TStreamable*>(item);
        // A null item passes this test and is put as a null pointer. The test comes after the
        // header is written, so a throw leaves a partial collection in the stream.
        if (item && !streamable) throw StreamError(StreamError::Kind::put, "a collection item is not streamable");
        s.put(streamable);
    }
}

std::unique_ptr<TCollection> TCollection::load(TStream& s) {
    // Starts with no room and no growth; readFrom replaces both values with those in the stream.
    auto collection = std::make_unique<TCollection>(0, 0);
    collection->readFrom(s);
    return collection;
}

void TCollection::readFrom(TStream& s) {
    const int count = s.readInt16();
    const int limit = s.readInt16();
    const int delta = s.readInt16();
    // Checked before anything is changed, so a damaged header leaves the collection as it was.
    if (count < 0 || count > MAXCOLLECTIONSIZE || limit < 0 || limit > MAXCOLLECTIONSIZE || delta < 0)
        throw StreamError(StreamError::Kind::get, "damaged collection: count " + std::to_string(count) + ", limit " +
                                                      std::to_string(limit) + ", delta " + std::to_string(delta));
    delta_ = delta;
    // The capacity is kept as written, but room is made only as items arrive, so that a
    // damaged count or limit never reserves more than the stream's bytes can fill.
    limit_ = std::max(limit, count);
    // Items are stored one by one, so when a later read throws, those already loaded belong to the
    // collection and its destructor deals with them.
    for (int i = 0; i < count; ++i) storeLoaded(readItem(s));
}

std::unique_ptr<TObject> TCollection::readItem(TStream& s) { return s.get(); }

void TCollection::storeLoaded(std::unique_ptr<TObject> item) { items_.push_back(item.release()); }

void registerCollection(TStreamRegistry& registry) {
    registry.add(TCollection::STREAMTYPE, [](TStream& s) { return TCollection::load(s); });
}

}  // namespace objects
