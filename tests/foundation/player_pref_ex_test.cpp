/*
 * Checks that lists, dictionaries and objects can be stored as Base64 text in the preferences and
 * read back, in the binary format that the nrbf reader understands. A sample from another writer
 * is the reference: it is decoded, written again and compared in bytes. The same sample is then
 * cut, altered and given false lengths to show that damage leads to an error. getList throws on a
 * bad stream, whereas StrToObject turns the failure into an empty result.
 */
#include "engine/serial/text.h"
#include "online/features/stored_post.h"
#include "support/engine_test.h"

namespace drav {
namespace {

using PlayerPrefExTest = EngineTest;
using namespace PlayerPrefEx;

/// A list of two posts, from another writer of the format.
constexpr char TWO_POSTS[] =
    "AAEAAAD/////AQAAAAAAAAAMAgAAAD5WZWxtb3JhLCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9bmV1dHJhbCwgUHVibGljS2V5VG9rZW49"
    "bnVsbAQBAAAAdVN5c3RlbS5Db2xsZWN0aW9ucy5HZW5lcmljLkxpc3RgMVtbVmVsbW9yYS5Qb3N0RGF0YSwgVmVsbW9yYSwgVmVyc2lvbj0w"
    "LjAuMC4wLCBDdWx0dXJlPW5ldXRyYWwsIFB1YmxpY0tleVRva2VuPW51bGxdXQMAAAAGX2l0ZW1zBV9zaXplCF92ZXJzaW9uBAAAElZlbG1v"
    "cmEuUG9zdERhdGFbXQIAAAAICAkDAAAAAgAAAAIAAAAHAwAAAAABAAAABAAAAAQQVmVsbW9yYS5Qb3N0RGF0YQIAAAAJBAAAAAkFAAAADQIF"
    "BAAAABBWZWxtb3JhLlBvc3REYXRhDgAAAAJpZAN1aWQLc2VuZGVyX3R5cGUKc2VuZGVyX3VpZAtzZW5kZXJfbmFtZQtyZXdhcmRfdHlwZQpy"
    "ZXdhcmRfa2V5CnJld2FyZF9jbnQJaXNfb3BlbmVkBXRpdGxlB21lc3NhZ2UHZXhwaXJlZAdjcmVhdGVkCHB1c2hUeXBlAAAAAAEAAAAAAQEB"
    "AQAICAgICAgICAgCAAAA/////wAAAAAAAAAAAAAAAAoBAAAAAgAAAAIAAAAAAAAABgYAAAAX66Gc7LusIOuNsOydtO2EsCDsoJzrqqkGBwAA"
    "AAbrgrTsmqkKCgEAAAABBQAAAAQAAAD/////AAAAAAAAAAAAAAAACgAAAAAAAAAABwAAAAAAAAAGCAAAAAZTZWNvbmQJBwAAAAoKAAAAAAsA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==";

TEST_F(PlayerPrefExTest, ReadsAnotherWritersListAndWritesOneLikeIt) {
    setString("posts", TWO_POSTS);
    const auto posts = getList<PostData>("posts").value();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].title, "로컬 데이터 제목");
    EXPECT_EQ(posts[1].message, "내용");
    EXPECT_EQ(posts[1].id, -1);
    EXPECT_EQ(posts[1].reward_cnt, 7);

    // Up to the list's array, whose spare capacity is the writer's own affair, the two agree byte for byte.
    const std::string theirs = FromBase64(TWO_POSTS).value();
    const std::string ours = FromBase64(ObjectToStr("copy", posts)).value();
    // The length 7 is given because the pattern contains zero bytes, which would otherwise end the
    // string early. It matches the start of the array record: its type, its id of 3, its kind and
    // the first byte of its rank.
    const size_t array = theirs.find(std::string("\x07\x03\0\0\0\0\x01", 7));
    ASSERT_NE(array, theirs.npos);
    // The first 10 bytes of the record are 1 for the type, 4 for the id, 1 for the kind and 4 for
    // the rank. The comparison therefore stops just before the array's length.
    EXPECT_EQ(ours.substr(0, array + 10), theirs.substr(0, array + 10));
    const size_t post = theirs.find("\x05\x04");
    // An id of -1 is stored as four FF bytes. The piece compared runs from the start of the first
    // post's class record through that id, and so covers the member names and types.
    const size_t firstId = theirs.find("\xFF\xFF\xFF\xFF", post);
    EXPECT_THAT(ours, testing::HasSubstr(theirs.substr(post, firstId + 4 - post)));
    EXPECT_EQ(ToJson(getList<PostData>("copy")), ToJson(posts));
}

TEST_F(PlayerPrefExTest, KeepsEachShapeAndRefusesAnotherType) {
    // A key of 300 characters needs a two-byte length prefix, since one byte holds up to 127. The
    // empty key and the empty list test the other end.
    const std::map<std::string, std::vector<float>> dictionary = {{"", {}}, {std::string(300, 'k'), {1.5f, -2}}};
    setDic("dictionary", dictionary);
    setList<std::string>("texts", {"a", ""});
    setClass("post", PostData{.id = 4});
    // After the restart, values have to come from the saved file and not from memory.
    Restart();

    EXPECT_EQ((getDic<std::string, std::vector<float>>("dictionary")), dictionary);
    EXPECT_THAT(getList<std::string>("texts").value(), testing::ElementsAre("a", ""));
    EXPECT_EQ(getClass<PostData>("post")->id, 4);
    // A missing key is an empty result, but a stored value of another type is an error.
    EXPECT_FALSE(getList<int>("missing"));
    EXPECT_THROW(getList<int>("texts"), nrbf::StreamError);
    EXPECT_FALSE(StrToObject<PostData>("texts"));

    // The first init clears what was stored before it; a later one leaves new values alone.
    init();
    EXPECT_FALSE(Prefs().Has("post"));
    setInt("kept", 1);
    init();
    EXPECT_EQ(getInt("kept", 0), 1);
}

TEST_F(PlayerPrefExTest, DamageIsAnErrorAndNeverACrash) {
    const std::string sound = FromBase64(TWO_POSTS).value();
    // Bytes after the last non-zero one are padding. A cut at or before it loses part of the
    // stream itself and must be refused.
    const size_t end = sound.find_last_not_of('\0');
    for (size_t at = 0; at <= end; ++at) {
        setString("posts", ToBase64(sound.substr(0, at)));
        EXPECT_FALSE(StrToObject<std::vector<PostData>>("posts")) << "cut at " << at;
        for (const char byte : {'\x00', '\x01', '\x0E', '\x7F', '\xFF'}) {
            setString("posts", ToBase64(std::string(sound).replace(at, 1, 1, byte)));
            // A changed byte may still leave a readable list, so success is allowed, but with no
            // more than the four elements of the sample's array.
            EXPECT_LE(StrToObject<std::vector<PostData>>("posts").value_or(std::vector<PostData>()).size(), 4u);
        }
    }

    // A list that claims two billion elements, all of them one run of nulls.
    const std::string most = "\xFF\xFF\xFF\x7F";
    std::string huge = sound;
    // Replaces a run of 2 nulls, counted in one byte, with a run counted in four: 0x7FFFFFFD nulls
    // plus the two posts make 0x7FFFFFFF, the length written into the array below.
    huge.replace(huge.find("\x0D\x02"), 2, "\x0E\xFD\xFF\xFF\x7F");
    const size_t array = huge.find(std::string("\x07\x03\0\0\0\0\x01", 7));
    setString("posts", ToBase64(huge.replace(array + 10, 4, most)));
    // The list's own size still says 2, so two posts are returned and the claimed length must not
    // be allocated.
    EXPECT_EQ(getList<PostData>("posts")->size(), 2u);
    // A list as long as the whole buffer asks for more elements than the stream has bytes: the zeros after its end do
    // not count.
    const auto length = static_cast<uint32_t>(sound.size());
    std::string size;
    // Builds the four bytes of the length with the lowest byte first, as the stream stores it.
    for (int shift = 0; shift < 32; shift += 8) size += static_cast<char>(length >> shift);
    // The list's size and version, four bytes each, stand directly before the array record, so the
    // size begins 8 bytes ahead of it. The replacements keep the length of the buffer, so the
    // offset stays valid.
    setString("posts", ToBase64(huge.replace(array - 8, 4, size)));
    EXPECT_THROW(getList<PostData>("posts"), nrbf::StreamError);
    setString("posts", ToBase64(huge.replace(array - 8, 4, most)));
    EXPECT_THROW(getList<PostData>("posts"), nrbf::StreamError);
}

}  // namespace
}  // namespace drav
