// The objects that the game keeps in its preferences, as streams of bytes: the list of posts read on the title.

#include "foundation/nrbf/nrbf_mapping.h"
#include "game_requests.h"
#include "harness.h"
#include "online/features/stored_post.h"
#include "online/records/sdk_reply_fields.h"
#include "support/worst_shapes.h"

namespace drav::fuzz {
namespace {

using Posts = std::vector<PostData>;

/// The posts of a new player, as the game stores them.
std::vector<std::string> Seeds() {
    SignedInServer server;
    const auto posts =
        FromJson<ResponsePostBox>(server.Answer({"GET", "/postbox/1", std::string("Bearer ") + TOKEN.data()}).body);
    // And a list that one run of nulls makes as long as the memory allows.
    return {nrbf::Write(nrbf::Mapping<Posts>::Store(posts.userPosts)), nrbf::Write(nrbf::Mapping<Posts>::Store({})),
            shapes::NullRunOfPosts(16 << 10)};
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace drav;
    fuzz::Posts posts;
    try {
        nrbf::Graph graph(fuzz::Text(data, size));
        nrbf::Load(graph, graph.Root(), posts);
    } catch (const nrbf::StreamError&) {
        return 0;
    }
    // What was read is stored again as the game stores it, and must read back the same.
    nrbf::Graph again(nrbf::Write(nrbf::Mapping<fuzz::Posts>::Store(posts)));
    fuzz::Posts read;
    nrbf::Load(again, again.Root(), read);
    if (ToJson(read) != ToJson(posts)) fuzz::Fail("stored posts do not read back as they were");
    return 0;
}
