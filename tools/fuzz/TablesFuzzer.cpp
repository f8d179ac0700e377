// Reads the input as a packed and as an unpacked table of each kind of column and key.

#include "config/FieldDBManager.h"
#include "config/ForgeDBManager.h"
#include "config/HeroDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/StorytextDBManager.h"
#include "config/TerrainDBManager.h"
#include "config/ZeroUnpacker.h"
#include "fuzz/FuzzTarget.h"
#include "platform/base/Error.h"

using namespace Deepward;

namespace {

template <class Accessor>
void Load(std::string_view encoded) {
    Accessor table;
    try {
        table.Decode(encoded);
    } catch (const std::runtime_error&) {
        if (!table.GetAll().empty()) {
            Fail("a refused file left rows behind");
        }
    }
}

void LoadAsEachTable(std::string_view encoded) {
    Load<FieldDBManager>(encoded);
    Load<ForgeDBManager>(encoded);
    Load<HeroDBManager>(encoded);
    Load<MapPointDBManager>(encoded);
    Load<StorytextDBManager>(encoded);
    Load<TerrainDBManager>(encoded);
}

} // namespace

static void Fuzz(std::string_view input) {
    LoadAsEachTable(input);
    std::string unpacked;
    try {
        unpacked = ConfigRecords::ZeroUnpacker().unpack(input);
    } catch (const std::runtime_error&) {
        return;
    }
    // A buffer of exactly the right size lets the sanitizer see any read past its end.
    const std::vector<char> exact(unpacked.begin(), unpacked.end());
    LoadAsEachTable({exact.data(), exact.size()});
}
