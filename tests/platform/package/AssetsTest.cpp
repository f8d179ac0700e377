/*
 * Checks how addresses resolve to files of mounted packages, when a reader touches its file, and
 * which manifests are refused. The first two tests write small packages to folders, mount them and
 * look files up by address. The manifest test works on JSON text alone and mounts nothing.
 */
#include "platform/package/Assets.h"

#include "PackageFolder.h"
#include "platform/package/Manifest.h"

#include <filesystem>
#include <future>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

TEST(Assets, FindsOnlyWhatAMountedManifestLists) {
    const PackageFolder game(
        "v1", 1,
        {{"Res/a.png", "picture"}, {"Res/Hero.sheet", "up\ndown\n"}, {"Res/Hero/up.png", "frame"}});
    const PackageFolder extra("t1", 1, {{"Res/extra.txt", "added"}});
    Assets::UseBuiltIn(game.Path());
    // Taken between the two mounts, so the change checked below can only come from the second.
    const unsigned generation = Assets::Generation();
    Assets::UseBuiltIn(extra.Path());

    EXPECT_NE(Assets::Generation(), generation);
    // "res/" leads to "Res/", and the given extension is added only to an address that has none:
    // "res/a" gains .png, while "res/a.png" ignores .xml.
    EXPECT_EQ(Assets::Locate("res/a", ".png"), "Res/a.png");
    EXPECT_EQ(Assets::Locate("res/a.png", ".xml"), "Res/a.png");
    // The name after '#' is a frame of the sheet, read here from Res/Hero/up.png.
    EXPECT_EQ(Assets::Read(Assets::Locate("res/Hero#up", ".png")), "frame");
    EXPECT_EQ(Assets::Read("Res/extra.txt"), "added");
    EXPECT_THAT(Assets::SheetFrames("res/Hero"), testing::ElementsAre("up", "down"));
    // manifest.json does exist in the folder, but it is not listed in the manifest, so no address
    // may reach it.
    for (const char* address : {"res/b.png", "res/../manifest.json", "/etc/passwd", ""}) {
        EXPECT_FALSE(Assets::Exists(address)) << address;
        EXPECT_THROW(Assets::Read(address), PackageError) << address;
    }
}

TEST(Assets, AReaderFindsTheFileAtOnceAndReadsItWhenCalledOnAnyThread) {
    const PackageFolder game("v2", 1, {{"Res/read.png", "picture"}});
    Assets::UseBuiltIn(game.Path());
    const auto read = Assets::Reader("res/read.png");
    EXPECT_EQ(std::async(std::launch::async, read).get(), "picture");
    EXPECT_THROW(Assets::Reader("res/b.png"), PackageError);

    // The reader was made while the file existed; removing it now shows that the bytes are read at
    // the call, and the future carries the error back to this thread.
    std::filesystem::remove(game / "Res/read.png");
    EXPECT_THROW(std::async(std::launch::async, read).get(), PackageError);
}

TEST(Manifest, RefusesDamageAndNamesThatLeadOutside) {
    using Json = nlohmann::json;
    const Json file = {{"size", 1}, {"sha256", std::string(64, 'a')}};
    Json good = Json::parse(R"({"format": 1, "version": "v", "built": 1, "roots": {}})");
    good["files"]["a"] = file;
    // Shows that the base is accepted, so each refusal below is due to the one value changed.
    ASSERT_NO_THROW(Manifest::Parse(good.dump()));

    // In a JSON pointer "~1" stands for a slash, so the last three entries add files named
    // "../up", "/etc/passwd" and "a/../../up". The faulty digest still has 64 characters, 3 and
    // 61, so its length does not give it away.
    const std::pair<const char*, Json> faults[] = {
        {"/format", 2},
        {"/version", ""},
        {"/version", 3},
        {"/built", "today"},
        {"/roots", Json::array({1})},
        {"/files", Json::array()},
        {"/files/a/size", -1},
        {"/files/a/size", 1e300},
        {"/files/a/sha256", "../" + std::string(61, 'a')},
        {"/files/..~1up", file},
        {"/files/~1etc~1passwd", file},
        {"/files/a~1..~1..~1up", file},
    };
    for (const auto& [pointer, value] : faults) {
        Json bad = good;
        bad[Json::json_pointer(pointer)] = value;
        EXPECT_THROW(Manifest::Parse(bad.dump()), PackageError) << pointer << " = " << value;
    }
    for (const char* text : {"", "[]", "{\"format\": 1", "<html>"}) {
        EXPECT_THROW(Manifest::Parse(text), PackageError) << text;
    }
}
