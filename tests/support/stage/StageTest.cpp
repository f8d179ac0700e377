/*
 * Adds the test content from the program's folder once the runtime, a member, has been built.
 */
#include "support/stage/StageTest.h"

#include "platform/base/Device.h"
#include "platform/package/Assets.h"

StageTest::StageTest() {
    UseTestContent();
}

void UseTestContent() {
    Assets::UseBuiltIn(Device::ProgramDir() + "/test-content");
}
