/*
 * Ties component classes of the trial to the strings that the templates use for them. It has to
 * run before the first prefab of the trial is instantiated, since UIManager and RougeMapManager
 * look for these components on what they instantiate.
 */
#include "rogue/windows/TrialComponents.h"

#include "platform/engine/Templates.h"
#include "rogue/windows/EndPanel.h"
#include "rogue/windows/EveryLevel.h"
#include "rogue/windows/HelpPanel.h"
#include "rogue/windows/MapNode.h"
#include "rogue/windows/QuitTipTPanel.h"
#include "rogue/windows/RoguePlayer.h"
#include "rogue/windows/Rogue_Panel.h"
#include "rogue/windows/RoomBtn.h"
#include "rogue/windows/RougeMapManager.h"
#include "rogue/windows/TipPanel.h"
#include "rogue/windows/TouchScreen.h"
#include "rogue/windows/TrialPanel.h"

namespace Deepward {

void RegisterTrialComponents() {
    // The strings are keys and are not derived from the classes: RougeMapManager lies in Deepward
    // but is registered without a prefix. Renaming a class therefore leaves its string as it is.
    Templates::RegisterComponent<DeepwardRogue::TouchScreen>("DeepwardRogue.TouchScreen");
    Templates::RegisterComponent<HelpPanel>("HelpPanel");
    Templates::RegisterComponent<RougeMapManager>("RougeMapManager");
    Templates::RegisterComponent<EndPanel>("Deepward.EndPanel");
    Templates::RegisterComponent<EveryLevel>("Deepward.EveryLevel");
    Templates::RegisterComponent<MapNode>("Deepward.MapNode");
    Templates::RegisterComponent<QuitTipTPanel>("Deepward.QuitTipTPanel");
    Templates::RegisterComponent<QuitTipTPanel_2>("Deepward.QuitTipTPanel_2");
    Templates::RegisterComponent<RoguePlayer>("Deepward.RoguePlayer");
    Templates::RegisterComponent<Rogue_Panel>("Deepward.Rogue_Panel");
    Templates::RegisterComponent<RoomBtn>("Deepward.RoomBtn");
    Templates::RegisterComponent<TipPanel>("Deepward.TipPanel");
    Templates::RegisterComponent<TrialPanel>("Deepward.TrialPanel");
}

} // namespace Deepward
