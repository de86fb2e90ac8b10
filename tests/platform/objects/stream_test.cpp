// Object streams: the byte layout of words, strings, fields and objects, and the errors
// for unknown types, unregistered types, truncated and damaged data.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/objects/collection.h"
#include "platform/objects/filestream.h"
#include "platform/objects/stream.h"

using objects::StreamError;
using objects::TCollection;
using objects::TMemoryStream;
using objects::TStream;
using objects::TStreamable;
using objects::TStreamRegistry;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A streamable object with one word.
struct Num : TStreamable {
    // Appears in the byte tables below as the word 7, 0 in front of each Num.
    static constexpr objects::StreamType TYPE = 7;
    explicit Num(std::uint16_t v) : value(v) {}
    objects::StreamType streamType() const override { return TYPE; }
    // Writes the value alone; put has already written the type number.
    void write(TStream& s) const override { s.writeWord(value); }
    std::uint16_t value;
};

TStreamRegistry registryWithNum() {
    TStreamRegistry r;
    objects::registerCollection(r);
    // The reader is called with the stream just past the type number, so the next word is the
    // value.
    r.add(Num::TYPE, [](TStream& s) { return std::make_unique<Num>(s.readWord()); });
    return r;
}

// Returns the kind of StreamError that f throws; other exceptions pass through. When nothing is
// thrown, the recorded failure fails the test even if the caller expects the read kind returned at
// the end.
StreamError::Kind errorKind(const std::function<void()>& f) {
    try {
        f();
    } catch (const StreamError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no StreamError";
    return StreamError::Kind::read;
}

}  // namespace

TEST(Stream, WritesLittleEndianWordsStringsAndFields) {
    TStreamRegistry r;
    TMemoryStream s(r);
    s.writeByte(0xAB);
    s.writeWord(0x1234);
    s.writeInt16(-2);
    s.writeString("Bat");
    s.writeString("");
    s.writeField("ab", 4);
    // Words go low byte first, so -2 becomes FE FF. A string is a length byte and its characters.
    // A field of size 4 always takes 5 bytes: the length, the text, and zeros up to the size.
    EXPECT_EQ(s.bytes(), (Bytes{0xAB, 0x34, 0x12, 0xFE, 0xFF, 3, 'B', 'a', 't', 0, 2, 'a', 'b', 0, 0}));

    // Reading has its own position and starts at the front, although the writes ended at the back.
    EXPECT_EQ(s.readByte(), 0xAB);
    EXPECT_EQ(s.readWord(), 0x1234);
    EXPECT_EQ(s.readInt16(), -2);
    EXPECT_EQ(s.readString(), "Bat");
    EXPECT_EQ(s.readString(), "");
    EXPECT_EQ(s.readField(4), "ab");
    EXPECT_EQ(s.readPosition(), s.bytes().size());
}

TEST(Stream, FieldWithDamagedLengthReadsAtMostItsSize) {
    TStreamRegistry r;
    // The length byte says 200 but the field has room for 3 characters. The reader takes those 3
    // and still consumes 4 bytes, so the next byte is 'x'.
    TMemoryStream s(r, Bytes{200, 'a', 'b', 'c', 'x'});
    EXPECT_EQ(s.readField(3), "abc");
    EXPECT_EQ(s.readByte(), 'x');
}

TEST(Stream, RefusesTextsThatDoNotFitInsteadOfCuttingThem) {
    TStreamRegistry r;
    TMemoryStream s(r);
    EXPECT_EQ(errorKind([&] { s.writeField("abcde", 4); }), StreamError::Kind::write);
    // The length is a single byte, so 255 is the longest string.
    EXPECT_EQ(errorKind([&] { s.writeString(std::string(256, 'x')); }), StreamError::Kind::write);
    // The length is checked before anything is written, so a refusal leaves no partial text.
    EXPECT_TRUE(s.bytes().empty());
}

TEST(Stream, TruncatedDataIsAReadError) {
    TStreamRegistry r;
    TMemoryStream word(r, Bytes{1});
    EXPECT_EQ(errorKind([&] { word.readWord(); }), StreamError::Kind::read);
    // The length promises 5 characters and only 2 follow.
    TMemoryStream text(r, Bytes{5, 'a', 'b'});
    EXPECT_EQ(errorKind([&] { text.readString(); }), StreamError::Kind::read);
}

TEST(Stream, PutsAndGetsObjectsByTypeNumber) {
    const TStreamRegistry r = registryWithNum();
    TMemoryStream s(r);
    Num n(0x0102);
    s.put(&n);
    s.put(nullptr);
    // A null pointer is written as type number 0 with no data, and reads back as null.
    EXPECT_EQ(s.bytes(), (Bytes{7, 0, 0x02, 0x01, 0, 0}));

    auto back = s.getAs<Num>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value, 0x0102);
    EXPECT_EQ(s.get(), nullptr);
}

TEST(Stream, TypeErrors) {
    const TStreamRegistry r = registryWithNum();
    // Low byte first, this is type number 1001, which is not registered.
    TMemoryStream unknown(r, Bytes{0xE9, 0x03});
    EXPECT_EQ(errorKind([&] { unknown.get(); }), StreamError::Kind::get);

    // A sound Num that is read in full and then found not to be a collection.
    TMemoryStream wrongKind(r, Bytes{7, 0, 1, 0});
    EXPECT_EQ(errorKind([&] { wrongKind.getAs<TCollection>(); }), StreamError::Kind::get);
    // With the type number given, the other object is not even read.
    TMemoryStream wrongNumber(r, Bytes{50, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(errorKind([&] { wrongNumber.getAs<Num>(Num::TYPE); }), StreamError::Kind::get);
    // Just the type number has been consumed.
    EXPECT_EQ(wrongNumber.readPosition(), 2u);
    // Type number 0 means no object, which is a valid answer even when a type is required.
    TMemoryStream none(r, Bytes{0, 0});
    EXPECT_EQ(none.getAs<Num>(Num::TYPE), nullptr);

    TStreamRegistry empty;
    TMemoryStream out(empty);
    Num n(1);
    // The missing registration is noticed before the type number is written, so the stream stays
    // empty.
    EXPECT_EQ(errorKind([&] { out.put(&n); }), StreamError::Kind::put);
    EXPECT_TRUE(out.bytes().empty());
}

TEST(Stream, PlainCollectionLayoutAndRoundTrip) {
    const TStreamRegistry r = registryWithNum();
    TCollection outer(4, 2);
    ASSERT_TRUE(outer.insert(new Num(5)));
    ASSERT_TRUE(outer.insert(nullptr));
    auto* inner = new TCollection(1, 0);
    ASSERT_TRUE(inner->insert(new Num(6)));
    // The outer collection now owns the inner one, which is why it is created with new.
    ASSERT_TRUE(outer.insert(inner));

    TMemoryStream s(r);
    s.put(&outer);
    // The count is 3 because the null item keeps its place. Each item follows the header with its
    // own type number, and the inner collection repeats the same layout.
    EXPECT_EQ(s.bytes(), (Bytes{50, 0, 3, 0, 4, 0, 2, 0,   // type, count, limit, delta
                                7, 0, 5, 0,                 // Num 5
                                0, 0,                       // no object
                                50, 0, 1, 0, 1, 0, 0, 0,    // inner collection
                                7, 0, 6, 0}));

    auto back = s.getAs<TCollection>();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->getCount(), 3);
    EXPECT_EQ(back->getLimit(), 4);
    EXPECT_EQ(back->getDelta(), 2);
    // The cast to a reference throws if the item has another type, which fails the test.
    EXPECT_EQ(dynamic_cast<Num&>(*back->at(0)).value, 5);
    EXPECT_EQ(back->at(1), nullptr);
    auto& innerBack = dynamic_cast<TCollection&>(*back->at(2));
    EXPECT_EQ(dynamic_cast<Num&>(*innerBack.at(0)).value, 6);
}

TEST(Stream, DamagedCollectionsAreRefused) {
    const TStreamRegistry r = registryWithNum();
    // The header words are signed, so FF FF reads as -1. In the second entry the limit equals the
    // count, so the count cannot be refused merely for exceeding its limit.
    const std::vector<Bytes> damaged = {
        {50, 0, 0xFF, 0xFF, 0, 0, 0, 0},       // negative count
        {50, 0, 0x00, 0x7F, 0, 0x7F, 0, 0},    // count above the maximum
        {50, 0, 1, 0, 1, 0, 0xFF, 0xFF},       // negative delta
        {50, 0, 2, 0, 2, 0, 0, 0, 7, 0, 1, 0}, // second item missing
    };
    for (const Bytes& bytes : damaged) {
        TMemoryStream s(r, bytes);
        EXPECT_THROW(s.get(), StreamError) << testing::PrintToString(bytes);
    }
}

TEST(Stream, DeeplyNestedObjectsAreRefusedNotFollowed) {
    const TStreamRegistry r = registryWithNum();
    Bytes bytes;
    // Each 8 bytes are a collection of one item, and that item is the next 8 bytes: 100000 levels.
    // Following them by recursion could exhaust the stack. The expected kind is get, not read, so
    // the refusal comes before the data runs out.
    for (int i = 0; i < 100000; ++i) bytes.insert(bytes.end(), {50, 0, 1, 0, 1, 0, 0, 0});
    TMemoryStream s(r, bytes);
    EXPECT_EQ(errorKind([&] { s.get(); }), StreamError::Kind::get);
}

TEST(FileStream, WritesInPlaceWithoutShorteningAndReadsBack) {
    const TStreamRegistry r = registryWithNum();
    // The process id keeps test programs running at the same time from sharing the file.
    const std::string path = testing::TempDir() + "filestream_" + std::to_string(getpid());
    {
        objects::TFileStream out(r, path, objects::TFileStream::Mode::create);
        ASSERT_TRUE(out.isOpen());
        out.writeString("longer content");
    }
    {
        objects::TFileStream out(r, path, objects::TFileStream::Mode::readWrite);
        ASSERT_TRUE(out.isOpen());
        // The first text took 15 bytes, a length byte and 14 characters. This one replaces the
        // first 3 and leaves the rest, so the size stays 15; the new length byte ends the reading
        // after "ab".
        out.writeString("ab");
    }
    EXPECT_EQ(std::filesystem::file_size(path), 15u);
    objects::TFileStream in(r, path, objects::TFileStream::Mode::readOnly);
    EXPECT_EQ(in.readString(), "ab");
    in.close();
    EXPECT_EQ(errorKind([&] { in.readByte(); }), StreamError::Kind::read);
    std::remove(path.c_str());

    // The file has just been removed. A failed open does not throw; it is reported by isOpen and
    // openError.
    objects::TFileStream missing(r, path, objects::TFileStream::Mode::readOnly);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_NE(missing.openError(), 0);
}
