/*
 * Reads a package description and registers it, turning a standard exception from either step into
 * a log entry and a false result.
 */
#include "ui/UIPackageHelper.h"

#include "platform/base/Log.h"
#include "platform/package/Assets.h"
#include "platform/ui/UIPackage.h"

namespace Deepward::UIPackageHelper {

bool AddPackage(const std::string& resPath) {
    try {
        UIPackage::Add(Assets::Read("main/" + resPath + "_fui.bytes"));
        return true;
    } catch (const std::exception& error) {
        Log::Error("[UIPackageHelper] {}: {}", resPath, error.what());
        return false;
    }
}

} // namespace Deepward::UIPackageHelper
