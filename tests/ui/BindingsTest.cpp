/*
 * Checks that generated bindings find their children in the packaged layouts. Build creates a
 * component's node tree, and a test may damage that tree before a binding is created over it. This
 * shows which missing or mistyped children stop the bind and which merely leave a field empty.
 */
#include "platform/engine/Stage.h"
#include "platform/ui/UIPackage.h"
#include "support/stage/StageTest.h"
#include "ui/BindingCatalogue.h"
#include "ui/UIManager.h"
#include "ui/bindings/City/FUIHelpUI.h"
#include "ui/bindings/City/FUIRenameCom.h"
#include "ui/bindings/World/FUIItemSelectUI.h"

namespace Deepward {
namespace {

class Bindings : public StageTest {
protected:
    void SetUp() override { UIManager::Instance().Init(); }

    static Node& Build(const char* package, const char* component) {
        // The package has to be registered before one of its components can be created.
        UIManager::Instance().AddPackage(package);
        return *UIPackage::CreateObject(package, component, Stage::Ui());
    }
};

TEST_F(Bindings, EveryOneFillsEveryFieldFromItsLayoutAndFreesItsNodes) {
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(BINDING_CATALOGUE.empty());
    for (const CataloguedBinding& binding : BINDING_CATALOGUE) {
        SCOPED_TRACE(std::string(binding.package) + "/" + binding.component);
        const Handle<Node> go = Build(binding.package, binding.component);
        const BoundFields bound = binding.bind(*go);
        for (const BoundFields::Field& field : bound.fields) {
            EXPECT_TRUE(field.filled) << field.name;
        }
        driver.RunFrames(1);
        bound.view->Dispose();
        // The handle turns empty once its node is destroyed, which proves that Dispose took the
        // node along with the view.
        EXPECT_FALSE(go);
        ExpectNoErrors();
    }
}

TEST_F(Bindings, OneChildCanFillTwoFields) {
    auto& view = FUI::Create<World::FUIItemSelectUI>(Build("World", "ItemSelectUI"));
    // Both fields must refer to the same child, not to two look-alikes.
    EXPECT_EQ(view.detailText, view.detailText_2);
}

TEST_F(Bindings, AMissingButtonFailsTheBindButAMissingInputOrNestedChildDoesNot) {
    Node& withoutButton = Build("City", "RenameCom");
    withoutButton.Get("posBtn").Destroy();
    EXPECT_THROW(FUI::Create<FGUI::City::FUIRenameCom>(withoutButton), std::runtime_error);

    Node& withoutInput = Build("City", "RenameCom");
    withoutInput.Get("nameText").Destroy();
    EXPECT_FALSE(FUI::Create<FGUI::City::FUIRenameCom>(withoutInput).nameText);

    Node& withoutContent = Build("City", "HelpUI");
    withoutContent.Get("helpCom").Destroy();
    auto& help = FUI::Create<FGUI::City::FUIHelpUI>(withoutContent);
    // The nested view object exists even without its node; only its self is empty. Disposing the
    // parent must cope with that.
    EXPECT_FALSE(help.helpCom->self);
    help.Dispose();
}

TEST_F(Bindings, AnInputOfAnotherKindFailsTheBindButSuchAButtonStaysEmpty) {
    Node& wrongInput = Build("City", "RenameCom");
    wrongInput.Get("nameText").Destroy();
    // Adds a plain node under the same name. The old one goes first, so that the lookup can only
    // find the replacement.
    wrongInput.Add("nameText");
    EXPECT_ANY_THROW(FUI::Create<FGUI::City::FUIRenameCom>(wrongInput));

    Node& wrongButton = Build("City", "RenameCom");
    wrongButton.Get("posBtn").Destroy();
    wrongButton.Add("posBtn");
    auto& view = FUI::Create<FGUI::City::FUIRenameCom>(wrongButton);
    // Only the mistyped button stays empty; the bind goes on and fills its neighbour.
    EXPECT_FALSE(view.posBtn);
    EXPECT_TRUE(view.negBtn);
}

} // namespace
} // namespace Deepward
