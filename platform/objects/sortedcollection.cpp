/*
 * Binary search supplies the position for both lookup and insertion, and loading replays insertion
 * item by item, so order is rebuilt from compare() rather than taken from the stream.
 */
#include "platform/objects/sortedcollection.h"

namespace objects {

bool TSortedCollection::search(const TObject* key, int& index) const {
    int low = 0;
    int high = getCount() - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = compare(at(mid), key);
        if (c < 0) {
            low = mid + 1;
        } else if (c > 0) {
            high = mid - 1;
        } else {
            index = mid;
            return true;
        }
    }
    // Here low is the first position whose item sorts after key: for 25 in 10, 20, 30, low becomes
    // 2, then high drops to 1, giving 2.
    index = low;
    return false;
}

int TSortedCollection::indexOf(const TObject* item) const {
    int index = 0;
    return item && search(item, index) ? index : -1;
}

bool TSortedCollection::insert(TObject* item) {
    int index = 0;
    if (!item || search(item, index)) return false;
    return atInsert(index, item);
}

bool TSortedCollection::insertLast(TObject* item) {
    if (!item || (getCount() > 0 && compare(at(getCount() - 1), item) >= 0)) return false;
    return atInsert(getCount(), item);
}

void TSortedCollection::write(TStream& s) const {
    TCollection::write(s);
    s.writeByte(0);  // duplicates flag: these collections never allow equal keys
}

void TSortedCollection::readFrom(TStream& s) {
    TCollection::readFrom(s);
    // Must still be consumed, or the next read would start one byte early.
    s.readByte();  // duplicates flag; equal keys are refused whatever it says
}

void TSortedCollection::storeLoaded(std::unique_ptr<TObject> item) {
    // Released only once stored; a refused item is destroyed with its pointer.
    if (insert(item.get())) item.release();
}

}  // namespace objects
