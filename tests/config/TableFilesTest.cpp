/*
 * Runs the table accessors against the packed tables of the built-in package, both through the
 * shared DB() set and through accessors made on the spot. The lookup tests check keys and row
 * lifetime, the encoding test compares rows with their files byte for byte, and the damage tests
 * feed altered files to fresh accessors. A load must either succeed or throw std::runtime_error
 * and leave its accessor empty.
 */
#include "config/DBManager.h"
#include "config/EntryDBManager.h"
#include "config/FieldDBManager.h"
#include "config/ForgeDBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "config/MapDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "config/ScaleDBManager.h"
#include "config/StorytextDBManager.h"
#include "config/TerrainDBManager.h"
#include "platform/base/Device.h"
#include "platform/package/Assets.h"

#include <gmock/gmock.h>

#include <random>

using namespace Deepward;
using ConfigRecords::ZeroUnpacker;

namespace {

class TableFiles : public testing::Test {
protected:
    // The asset source is chosen before Init, so that the tables come from the package next to the
    // test program.
    void SetUp() override {
        Assets::UseBuiltIn(Device::ProgramDir() + "/package");
        DBManager::Instance().Init();
    }
    void TearDown() override { Singletons::ReleaseAll(); }
};

// The row type is taken from GetAll inside decltype, so no accessor is built and front() is never
// called on an empty table; decay strips the const reference.
template <typename Accessor>
std::string PackedFile() {
    using Row = std::decay_t<decltype(Accessor().GetAll().front())>;
    return Assets::Read(std::string("main/DB/") + Row::TABLE_NAME + "DB.bytes");
}

/// Whether the bytes load. When they do not, the table must be left without rows.
template <typename Accessor>
bool Loads(const std::string& packed) {
    Accessor table;
    try {
        // A buffer of exactly the right size lets the sanitizer see any read past its end.
        const std::string unpacked = ZeroUnpacker().unpack(packed);
        const std::vector<char> exact(unpacked.begin(), unpacked.end());
        table.Decode({exact.data(), exact.size()});
        // Only std::runtime_error counts as a refusal. Any other exception leaves this function
        // and fails the test.
        return true;
    } catch (const std::runtime_error&) {
        EXPECT_TRUE(table.GetAll().empty());
        return false;
    }
}

// Overwrites one to three bytes per round, and separately cuts the file short. An overwrite may
// put back the same value or change only a cell's content, so a damaged file may still load and
// only some refusals are required.
template <typename Accessor>
void ExpectDamageIsContained(std::mt19937& random) {
    constexpr int MUTATIONS = 1000;
    const std::string packed = PackedFile<Accessor>();
    int refused = 0;
    for (int i = 0; i < MUTATIONS; ++i) {
        std::string damaged = packed;
        for (unsigned changes = 1 + random() % 3; changes > 0; --changes) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        refused += !Loads<Accessor>(damaged);
        // The length is below packed.size(), so at least one byte is missing, and even the empty
        // prefix must be refused.
        EXPECT_FALSE(Loads<Accessor>(packed.substr(0, random() % packed.size())));
    }
    EXPECT_GT(refused, 0);
}

template <typename Row>
void ExpectEncodesAsItsFile(const std::vector<Row>& rows) {
    ConfigRecords::RootRecord<Row> root;
    root.SetData(rows);
    std::string encoded;
    root.encode(encoded);
    // Unpacking yields whole groups of eight, so the encoded bytes are padded with zeros to match:
    // 12 becomes 19 / 8 * 8 = 16.
    encoded.resize((encoded.size() + 7) / 8 * 8);
    const std::string file = Assets::Read(std::string("main/DB/") + Row::TABLE_NAME + "DB.bytes");
    // Comparing inside EXPECT_TRUE keeps two whole binary tables out of the failure message.
    EXPECT_TRUE(encoded == ZeroUnpacker().unpack(file)) << Row::TABLE_NAME;
}

TEST_F(TableFiles, RowsAreFoundByEveryFormOfKey) {
    EXPECT_EQ(DB().ItemDB->GetName(30006), "干粮");
    // An id passed as text is not converted to the numeric key, so it finds nothing.
    EXPECT_EQ(DB().ItemDB->GetOneRow("30006"), nullptr);
    // Keys of several columns are joined by underscores, with enums as numbers. Comparing
    // addresses shows that both forms reach the same stored row.
    EXPECT_EQ(DB().ForgeDB->GetOneRow(12, ArmamentQualityEnum::Epic),
              &DB().ForgeDB->GetRow("12_3"));
    EXPECT_EQ(DB().EntryDB->GetOneRow(AttributeType::All, 0, 1), &DB().EntryDB->GetRow("29_0_1"));
    EXPECT_EQ(DB().MapDB->GetPoint(13).front(), (PointRequest{0, 100}));
    EXPECT_TRUE(DB().StorytextDB->HasStory(0));
    EXPECT_THROW(DB().HeroDB->GetName(1), std::runtime_error);
}

TEST_F(TableFiles, TheCompilerAndTheRecordsWriteTheSameBytes) {
    ExpectEncodesAsItsFile(DB().ItemDB->GetAll());
    ExpectEncodesAsItsFile(DB().MapPointDB->GetAll());
    ExpectEncodesAsItsFile(DB().MonsterDB->GetAll());
}

TEST_F(TableFiles, AnAccessorKeepsItsRowsAcrossAReload) {
    // This copy keeps the first accessor, and so the row behind food, alive after Init replaces
    // it. The old row still occupies its address, which makes the inequality below meaningful.
    const auto items = DB().ItemDB;
    const auto* food = items->GetOneRow(30006);
    DBManager::Instance().Init();
    EXPECT_NE(DB().ItemDB->GetOneRow(30006), food);
    EXPECT_EQ(food->name(), "干粮");

    // TearDown releases once more, so ReleaseAll has to bear being called twice.
    Singletons::ReleaseAll();
    EXPECT_THROW(DB().ItemDB->IsItem(30006), std::logic_error);
}

TEST_F(TableFiles, NoRowsRepeatedKeysAndUnknownQualitiesFailTheLoad) {
    std::string noRows;
    ConfigRecords::ScaleDBWrap().encode(noRows);
    EXPECT_THROW(ScaleDBManager().Decode(noRows), std::runtime_error);

    // A copy, so that its quality can be changed below without touching the shared table.
    auto row = DB().ForgeDB->GetAll().front();
    ForgeDBManager forge;
    EXPECT_THROW(forge.SetRows({row, row}), std::runtime_error);
    // The refused call must not leave the first of the two equal rows behind.
    EXPECT_EQ(forge.GetOneRow(forge.GetPrimaryKey(row)), nullptr);
    row.SetQuality_name("精良");
    EXPECT_THROW(forge.SetRows({row}), std::runtime_error);
}

TEST_F(TableFiles, DamagedFilesLoadWholeOrNotAtAll) {
    // The fixed seed makes a failure repeatable. The tables share one generator, so reordering
    // these calls changes the damage each table gets.
    std::mt19937 random(1);
    ExpectDamageIsContained<FieldDBManager>(random);
    ExpectDamageIsContained<ForgeDBManager>(random);
    ExpectDamageIsContained<HeroDBManager>(random);
    ExpectDamageIsContained<StorytextDBManager>(random);
    ExpectDamageIsContained<TerrainDBManager>(random);
}

} // namespace
