/*
 * Follows the life of components on nodes made from a template. Each probe writes its hooks to one
 * shared journal, and a test advances frames and then takes the journal, so the order across nodes
 * is checked as well as the calls. The last test follows nodes through scene changes instead.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Element.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "support/stage/StageTest.h"

namespace {

// Global, because the template creates the probes and there is no place to hand them a journal.
std::string journal;

class Probe : public Component {
public:
    Routine Count() {
        for (int step = 1; step <= 5; ++step) {
            // Written before the wait, so the first step shows as soon as the routine runs.
            journal += std::to_string(step);
            co_await WaitSeconds(0.1F);
        }
    }

protected:
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void OnDestroy() override { Note("end"); }

private:
    void Note(const char* hook) { journal += fmt::format("{}:{} ", Name(), hook); }
};

class ComponentTest : public StageTest {
protected:
    void SetUp() override {
        journal.clear();
        Templates::RegisterComponent<Probe>("Probe");
    }
    static Node& Make() {
        return Templates::Instantiate(Element::Parse(R"(
            <object name="a"><script type="Probe"/>
              <object name="b"><script type="Probe"/></object>
              <object name="c" active="false"><script type="Probe"/></object>
            </object>)"),
                                      Stage::World());
    }
    // Empties the journal as it returns it, so each check sees only what came since the last.
    static std::string Taken() { return std::exchange(journal, ""); }
};

} // namespace

TEST_F(ComponentTest, WakesAtOnceStartsLaterAndSleepsWhileInactive) {
    Node& root = Make();
    EXPECT_EQ(Taken(), "a:awake b:awake ");
    driver.RunFrames(2);
    EXPECT_EQ(Taken(), "a:start b:start ");
    root.Find("c")->SetActive(true);
    EXPECT_EQ(Taken(), "c:awake ");
    // The node lives until the frame ends, so c, woken but not yet started, still gets its start
    // before its end.
    root.DestroyAtFrameEnd();
    EXPECT_TRUE(root.IsAlive());
    driver.RunFrames(1);
    EXPECT_EQ(Taken(), "c:start a:end b:end c:end ");
}

TEST_F(ComponentTest, RoutinesAndInvokesEndWithTheirOwner) {
    Node& root = Make();
    driver.RunFrames(1);
    Taken();
    Probe& probe = *root.Find("b")->GetComponent<Probe>();
    probe.StartRoutine(probe.Count());
    probe.Invoke({&probe, [] { journal += "late"; }}, 0.5F);
    // Steps come at 0, 0.1 and 0.2 seconds. The fourth, due at 0.3, and the call at 0.5 fall after
    // the end at 0.25 and must not run.
    probe.GetNode().DestroyAfter(0.25F);
    Play("wait 1");
    EXPECT_EQ(Taken(), "123b:end ");
}

TEST_F(ComponentTest, ASceneChangeSparesOnlyWhatIsKept) {
    const Handle<Node> kept = Make();
    const Handle<Node> lost = Make();
    kept->KeepAcrossScenes();
    // A scene that cannot be loaded logs one error and leaves the current nodes alive.
    Stage::LoadScene("test/Nowhere");
    driver.RunFrames(1);
    EXPECT_EQ(driver.TakeErrors().size(), 1U);
    EXPECT_TRUE(lost);

    Stage::LoadScene("test/Empty");
    driver.RunFrames(1);
    EXPECT_EQ(Stage::SceneName(), "Empty");
    EXPECT_TRUE(kept && !lost);
}
