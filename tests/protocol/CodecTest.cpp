/*
 * Checks how single values are encoded and how whole packets are framed, against bytes written out
 * by hand. Values go through encode and decode, or straight through WireWriter and WireReader, and
 * an empty result means refusal. Packets are built by FramePacket and recovered by PacketSplitter,
 * which is fed pieces with Append and asked for packets with Next until it has none.
 */
#include "protocol/CodeEngine.h"
#include "protocol/Packet.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

#include <limits>

namespace lodestep {
namespace {

using CodeEngine::decode;
using CodeEngine::encode;

TEST(Codec, PrimitivesAreBigEndian) {
    EXPECT_EQ(encode(int16_t{-2}), FromHex("fffe"));
    EXPECT_EQ(encode(int64_t{0x0102030405060708}), FromHex("0102030405060708"));
    EXPECT_EQ(encode(-1.5f), FromHex("bfc00000"));
    EXPECT_EQ(encode(1.0), FromHex("3ff0000000000000"));
    // The length counts UTF-8 bytes, not characters: one for the letter and three for the
    // ideograph make 4.
    EXPECT_EQ(encode(std::string("a中")), FromHex("0004 61 e4b8ad"));
    EXPECT_EQ(decode<float>(FromHex("bfc00000")), -1.5f);
    EXPECT_EQ(decode<double>(FromHex("3ff0000000000000")), 1.0);
    EXPECT_EQ(decode<bool>(FromHex("02")), true);
}

TEST(Codec, NarrowFormsKeepLowBitsAndExtendTheSign) {
    int a = 0x1F0;
    int b = 0x1F0;
    int c = 0x18000;
    WireWriter writer;
    writer(Int8(a), UInt8(b), Int16(c));
    const Bytes bytes = writer.Take();
    EXPECT_EQ(bytes, FromHex("f0 f0 8000"));
    // The same wrappers serve reading and writing, so this makes sure that writing left the
    // variable alone.
    EXPECT_EQ(a, 0x1F0);

    // The byte f0 gives -16 signed and 240 unsigned.
    WireReader{bytes}(Int8(a), UInt8(b), Int16(c));
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(-16, 240, -32768));
}

TEST(Codec, VectorsTruncateToThousandthsAndWrap) {
    // 1.2345 becomes 1234.5 thousandths and is cut to 1234, which is 04d2.
    EXPECT_EQ(encode(Vector2{1.2345f, -0.5f}), FromHex("04d2 fe0c"));
    // Truncation goes towards zero, so -1.9 thousandths become -1. 40000 does not fit a signed
    // short and reads back as -25.536.
    EXPECT_EQ(encode(Vector3{-0.0019f, 40.0f, 0.0f}), FromHex("ffff 9c40 0000"));
    // NaN and values far out of range are both written as zero.
    EXPECT_EQ(encode(Vector2{std::numeric_limits<float>::quiet_NaN(), 1e30f}), Bytes(4));

    const Vector3 read = decode<Vector3>(FromHex("04d2 9c40 ffff")).value();
    EXPECT_FLOAT_EQ(read.x, 1.234f);
    EXPECT_FLOAT_EQ(read.y, -25.536f);
    EXPECT_FLOAT_EQ(read.z, -0.001f);
}

TEST(Codec, LengthsAndCountsAreNotTrusted) {
    EXPECT_FALSE(decode<std::string>(FromHex("ffff 61")));
    EXPECT_FALSE(decode<std::string>(FromHex("0002 61")));
    EXPECT_FALSE(decode<std::vector<int32_t>>(FromHex("7fff 00000001")));
    // A count of ffff is an empty list and not a failure, and the bytes left over are ignored.
    EXPECT_EQ(decode<std::vector<int32_t>>(FromHex("ffff 00000001")), std::vector<int32_t>{});
}

TEST(Codec, WriterRefusesWhatDoesNotFit) {
    // Two bytes of length and three of text just fit the limit of 5.
    EXPECT_TRUE(encode(std::string("abc"), 5));
    EXPECT_FALSE(encode(std::string("abc"), 4));
    EXPECT_FALSE(encode(std::string(32768, 'a')));
    std::vector<int> ids(128);
    EXPECT_FALSE(encode(List<int8_t>(ids)));
}

TEST(Packet, ClientPacketsHaveALeadingByteOutsideTheirLength) {
    CSPackageHead head;
    head.m_shMessageID = NetMessageID::MSG_CLIENT_PING;
    head.m_iSequence = 1;
    const Bytes body = FromHex("0a0b0c0d");
    // The length 0x16 is 22: 18 bytes of head, its own four included, and 4 of body.
    EXPECT_EQ(FramePacket(PacketDirection::ToServer, head, body),
              FromHex("00 00000016 ffffffff 0105 ffff 0000 00000001 0a0b0c0d"));

    head.m_szOptional = {0xAA, 0xBB};
    EXPECT_EQ(FramePacket(PacketDirection::ToClient, head, body),
              FromHex("00000018 ffffffff 0105 ffff 0002 aabb 00000001 0a0b0c0d"));
    // The two optional bytes are still set, so 1 + 20 + 2027 is 2048, the largest packet accepted.
    EXPECT_TRUE(FramePacket(PacketDirection::ToServer, head, Bytes(2027)));
    EXPECT_FALSE(FramePacket(PacketDirection::ToServer, head, Bytes(2028)));
}

TEST(Packet, SplitterFindsThePacketsWhereverTheStreamIsCut) {
    const Bytes stream = FromHex(
        "00 00000015 00000007 2001 0003 0002 aabb 00000001 cc"
        "00 00000012 00000007 0105 0003 ffff 00000002");
    // The first and last cuts leave one piece empty.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        PacketSplitter splitter(PacketDirection::ToServer);
        std::vector<Packet> packets;
        for (const ByteSpan piece : {ByteSpan(stream).first(cut), ByteSpan(stream).subspan(cut)}) {
            splitter.Append(piece);
            while (std::optional<Packet> packet = splitter.Next()) {
                packets.push_back(*packet);
            }
        }
        ASSERT_EQ(packets.size(), 2u) << cut;
        EXPECT_EQ(packets[0].m_head.m_szOptional, FromHex("aabb"));
        EXPECT_EQ(packets[0].m_body, FromHex("cc"));
        EXPECT_EQ(packets[1].m_head.m_shMessageID, NetMessageID::MSG_CLIENT_PING);
        EXPECT_TRUE(packets[1].m_body.empty());
    }
}

TEST(Packet, SenselessLengthsBreakTheStream) {
    // In turn: zero, one below the 18-byte head, negative, too large, and an optional part that
    // overruns its packet although more bytes follow.
    for (const char* stream : {"00000000", "00000011", "ffffffee", "00080001",
                               "00000012 00000007 0105 0003 0001 00000002 ffffffff"}) {
        PacketSplitter splitter(PacketDirection::ToClient);
        splitter.Append(FromHex(stream));
        EXPECT_FALSE(splitter.Next()) << stream;
        EXPECT_TRUE(splitter.IsBroken()) << stream;
    }
}

}  // namespace
}  // namespace lodestep
