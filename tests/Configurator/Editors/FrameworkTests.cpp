/*
 * Checks the editor framework over headless controls and a config image. It covers when a value
 * change is raised, the order in which change handlers run and how they are detached, how
 * registration numbers editors and relays their changes, and how enabling spreads through a
 * composite. It also checks that GetForm builds each page once, the order MakeAsDefault follows,
 * that missing parts throw assertion failures, and that controls stop calling editors that are
 * gone. Each test drives editors added to the fixture's Form and reads back bytes of Config.
 */
#include "Support/EditorFixture.h"

#include "Configurator/Editors/EditorFlag.h"
#include "Configurator/Editors/EditorValue.h"

namespace Zelmar {
namespace {

using namespace Testing;

class Framework : public TEditorFixture {
protected:
  // Adds an integer editor one byte wide, limited to 0..200, over the spin edit that shares its
  // name. The returned pointer lets a test call SetValue and Id directly.
  TEditorInteger* Number(const char* AName, TAddress AAddress) {
    return Add<TEditorInteger>(AName, &Controls.SpinEdit(AName), AAddress, evByte, 0, 200);
  }
};

// Handlers that log their name into a shared trace.
struct TNamedHandler {
  // Points at a vector the test owns, so the handler must not fire after that vector is gone.
  std::vector<std::string>* Trace;
  std::string Name;
  void Handle(TEditor&) { Trace->push_back(Name); }
  // Binds Handle to this object. The detach test shows that only the routine is matched, so events
  // from two TNamedHandler objects count as equal.
  TEditorChangeEvent Event() { return TEditorChangeEvent::Of<&TNamedHandler::Handle>(this); }
};

// Storing 42 over a stored 42 leaves the bytes equal, so no event is raised and the image stays
// unchanged. Storing 43 differs, so one event from Editor is logged, Config is marked changed and
// the spin edit is refreshed.
TEST_F(Framework, StoringTheBytesAlreadyThereRaisesNoChange) {
  auto* Editor = Number("A", 10);
  Load(10, {42});
  TChangeLog Log;
  Log.Watch(*Editor);

  Editor->SetValue(std::int64_t{42});
  EXPECT_TRUE(Log.Senders.empty());
  EXPECT_FALSE(Config.Changed());

  Editor->SetValue(std::int64_t{43});
  EXPECT_EQ(Log.Senders, std::vector<TEditor*>{Editor});
  EXPECT_TRUE(Config.Changed());
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("A").Value(), 43) << "the value is shown again";
}

// B was attached last and runs first, and attaching an empty event adds nothing.
TEST_F(Framework, HandlersRunNewestFirstAndDetachTakesTheFirstOfTheSameRoutine) {
  auto* Editor = Number("A", 10);
  std::vector<std::string> Trace;
  TNamedHandler A{&Trace, "A"}, B{&Trace, "B"};
  Editor->AttachOnChangeEvent(A.Event());
  Editor->AttachOnChangeEvent(B.Event());
  Editor->AttachOnChangeEvent(TEditorChangeEvent{}); // no code: ignored
  Editor->SetValue(std::int64_t{1});
  EXPECT_EQ(Trace, (std::vector<std::string>{"B", "A"}));

  // The same routine twice (bound to different objects): detach removes the first only, and the
  // object is not compared.
  TNamedHandler C{&Trace, "C"};
  // C is a different object but has the same routine, so one entry goes. The trace that remains
  // shows that A, the earlier attached, is the one removed.
  Editor->DetachOnChangeEvent(C.Event());
  Trace.clear();
  Editor->SetValue(std::int64_t{2});
  EXPECT_EQ(Trace, (std::vector<std::string>{"B"}));
}

// Detacher is attached after Victim, so it runs first and detaches Victim mid-firing. Victim still
// runs on this SetValue because handlers are called from a copy of the list. On the next SetValue
// it is gone.
TEST_F(Framework, HandlersRunFromACopySoTheyMayDetachOthersWhileFiring) {
  auto* Editor = Number("A", 10);
  std::vector<std::string> Trace;
  struct TDetacher {
    TEditor* Editor;
    // Held by value so that DetachOnChangeEvent can match the routine Victim registered.
    TNotifyEvent<TEditor> Victim;
    std::vector<std::string>* Trace;
    void Handle(TEditor&) {
      Trace->push_back("detacher");
      Editor->DetachOnChangeEvent(Victim);
    }
  };
  TNamedHandler Victim{&Trace, "victim"};
  Editor->AttachOnChangeEvent(Victim.Event());
  TDetacher Detacher{Editor, Victim.Event(), &Trace};
  Editor->AttachOnChangeEvent(TEditorChangeEvent::Of<&TDetacher::Handle>(&Detacher));

  Editor->SetValue(std::int64_t{5});
  EXPECT_EQ(Trace, (std::vector<std::string>{"detacher", "victim"}));
  Trace.clear();
  Editor->SetValue(std::int64_t{6});
  EXPECT_EQ(Trace, (std::vector<std::string>{"detacher"}));
}

TEST_F(Framework, RegistrationNumbersEditorsAndRelaysTheirChanges) {
  auto* First = Number("A", 10);
  auto* Second = Number("B", 11);
  // Ids count from zero in registration order, and Form.Editor() returns the editor registered
  // last.
  EXPECT_EQ(First->Id(), 0);
  EXPECT_EQ(Second->Id(), 1);
  EXPECT_EQ(Form.Editor(), Second);
  EXPECT_EQ(Controls.SpinEdit("B").Hint(), "B") << "initialised at registration";

  struct TCollectionLog {
    std::vector<TEditorsCollection*> Senders;
    void Record(TEditorsCollection& ASender) { Senders.push_back(&ASender); }
  } Log;
  // A change on any registered editor reaches this collection's handlers once, with the collection
  // itself as the sender.
  TEditorsCollection& Collection = Form.Editors().Editors();
  Collection.AttachValueChangeEvent(TCollectionChangeEvent::Of<&TCollectionLog::Record>(&Log));
  Second->SetValue(std::int64_t{9});
  EXPECT_EQ(Log.Senders, std::vector<TEditorsCollection*>{&Collection});
}

// Child1 is disabled on its own before the list is disabled. Enabling the list still enables
// Child1 again, so the list does not restore each child's earlier state.
TEST_F(Framework, DisablingACompositeDisablesEveryChildAndEnablingEnablesAll) {
  auto* List = Form.Add(std::make_unique<TEditorsList>("Group"));
  auto* Child1 = List->Put(std::make_unique<TEditorFlag>("One", &Controls.CheckBox("One"), 20, 0));
  auto* Child2 = List->Put(std::make_unique<TEditorFlag>("Two", &Controls.CheckBox("Two"), 20, 1));
  // Child2, the second child put into the list, gets Id 1.
  EXPECT_EQ(Child2->Id(), 1);

  Child1->SetEnabled(false); // as a rule of the page would
  List->SetEnabled(false);
  EXPECT_FALSE(Child2->Enabled());
  EXPECT_FALSE(Controls.CheckBox("Two").Enabled());
  List->SetEnabled(true);
  EXPECT_TRUE(Child1->Enabled());
  EXPECT_TRUE(Controls.CheckBox("One").Enabled());
  EXPECT_TRUE(Controls.CheckBox("Two").Enabled());
}

// Exists only to be a page type distinct from TTestForm for GetForm.
class TOtherForm : public TTestForm {
public:
  using TTestForm::TTestForm;
};

// A repeated GetForm returns the same object. Forms keeps pages in creation order, with the
// fixture's Form at index 0.
TEST_F(Framework, GetFormBuildsEachPageOnceAndKeepsTheirOrder) {
  TOtherForm& Other = Configurator.GetForm<TOtherForm>();
  EXPECT_EQ(&Configurator.GetForm<TOtherForm>(), &Other);
  // Form (a TTestForm) came first, so asking for a TTestForm finds it and not the derived page.
  EXPECT_EQ(&Configurator.GetForm<TTestForm>(), &Form);
  ASSERT_EQ(Configurator.Forms().size(), 2u);
  EXPECT_EQ(Configurator.Forms()[1].get(), &Other);
}

// The hooks run in page order. Other's hook records "second" only while Other has not yet been
// updated. Each page is then updated exactly once, and the 7 set in Form's hook reaches byte 10.
// Config ends marked as defaults with no pending change.
TEST_F(Framework, MakeAsDefaultWritesEveryPageThenMarksTheImageAsDefaults) {
  auto* Editor = Number("A", 10);
  TOtherForm& Other = Configurator.GetForm<TOtherForm>();
  std::vector<std::string> Order;
  Form.OnDefaults = [&](TTestForm&) {
    Order.push_back("first");
    Editor->SetValue(std::int64_t{7});
  };
  Other.OnDefaults = [&](TTestForm& AForm) {
    Order.push_back(AForm.Updates == 0 ? "second" : "?");
  };

  Configurator.MakeAsDefault();
  EXPECT_EQ(Order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(Form.Updates, 1);
  EXPECT_EQ(Other.Updates, 1);
  EXPECT_EQ(Config.Data()[10], 7);
  EXPECT_TRUE(Config.Defaults());
  EXPECT_FALSE(Config.Changed());
}

// An integer editor bound to a check box, a flag with a null control, and a list asked for its
// value each throw TAssertionFailure.
TEST_F(Framework, EditorsAndFormsReportMissingPartsAsProgrammingErrors) {
  EXPECT_THROW(Add<TEditorInteger>("X", &Controls.CheckBox("NotASpin"), 1, evByte, 0, 1),
               TAssertionFailure);
  EXPECT_THROW(Add<TEditorFlag>("Y", nullptr, 1, 0), TAssertionFailure);
  auto* List = Form.Add(std::make_unique<TEditorsList>());
  EXPECT_THROW(List->GetValue(), TAssertionFailure) << "a list has no accessor";
}

// The configurator and its editor are destroyed at the end of the inner block while Controls lives
// on. A later user change on the spin edit must therefore leave byte 0 at 0.
TEST(FrameworkLifetime, ControlsOutlivingTheirEditorsNoLongerCallThem) {
  TConfigAccessor Config;
  THeadlessControls Controls;
  {
    TConfigurator Configurator(Config, Controls);
    Configurator.GetForm<TTestForm>().Add(
        std::make_unique<TEditorInteger>("A", &Controls.SpinEdit("A"), 0, evByte, 0, 100));
  }
  Controls.SpinEdit("A").SetValue(50);
  EXPECT_EQ(Config.Data()[0], 0);
}

} // namespace
} // namespace Zelmar
