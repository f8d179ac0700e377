/*
 * Writes a small object to a save file and reads it back; reading before the first write gives no
 * value and logs exactly one error.
 */
#include "services/ObjectFiles.h"

#include "support/stage/StageTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ObjectFilesTest = StageTest;

TEST_F(ObjectFilesTest, ObjectFileGivesItsValueBack) {
    const SaveFile file("object");
    EXPECT_EQ(Utils::Deserialize<Cell>(file), std::nullopt);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Missing.")));
    Utils::Serialize(file, Cell{1, 2});
    EXPECT_EQ(Utils::Deserialize<Cell>(file), (Cell{1, 2}));
}

} // namespace
