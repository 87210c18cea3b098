/*
 * Tests what components share below the level of controls: assignment between objects, checked
 * casts, the loading state and the notices sent on destruction. Probes write what they are told to
 * a log owned by the test, which then compares the entries in order. A component made inside a
 * loading scope, or while the application creates a form, counts as loading; finishing the scope
 * calls Loaded in creation order, while a scope that just ends clears the state silently.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

// Records every Loaded and Notification it gets in a shared log, with what it saw at the time.
class Probe : public TComponent {
public:
    // Keeps a reference to the log, which therefore has to outlive the probe. The tag also becomes
    // the component's name, since another probe's notice prints that name. The loading state is
    // noted here because it is cleared later.
    Probe(TComponent* owner, std::string tag, std::vector<std::string>& log)
        : TComponent(owner), tag_(std::move(tag)), log_(log)
    {
        SetName(tag_);
        loadingAtCreation = Loading();
    }
    void Loaded() override
    {
        TComponent::Loaded();
        log_.push_back(tag_ + ".Loaded");
        // Runs after the log entry, so whatever the hook creates or destroys comes after this
        // probe's own line.
        if (onLoaded)
            onLoaded();
    }
    void Notification(TComponent* component, TOperation operation) override
    {
        if (operation == opRemove) {
            // Only the TComponent part is left of a component being destroyed.
            log_.push_back(tag_ + " told " + component->Name());
            // Drops the pointer while the component is going, so it does not dangle afterwards.
            if (component == watched)
                watched = nullptr;
        }
    }

    bool loadingAtCreation = false;
    TComponent* watched = nullptr;
    std::function<void()> onLoaded;

private:
    std::string tag_;
    std::vector<std::string>& log_;
};

// A form that makes components in its constructor, as the program's windows do.
std::vector<std::string>* formLog = nullptr;
// CreateForm is called without further arguments, so the log reaches this constructor through
// formLog, which must be set first.
class LoadingForm : public TForm {
public:
    explicit LoadingForm(TComponent* owner) : TForm(owner)
    {
        first = new Probe(this, "first", *formLog);
        panel = new TPanel(this);
        second = new Probe(panel, "second", *formLog);  // owned by another component of the form
        loadingDuringConstruction = first->Loading() && panel->Loading() && Loading();
    }
    Probe* first;
    TPanel* panel;
    Probe* second;
    bool loadingDuringConstruction = false;
};

class A : public TPersistent {
public:
    int value = 0;
    void Assign(TPersistent* source) override
    {
        if (auto* a = dynamic_cast<A*>(source)) {
            value = a->value;
            return;
        }
        // For a source that is no A, and for null, which the cast turns into null too, the base
        // class takes over. It asks the source through AssignTo, which is how assigning a B gives
        // 42.
        TPersistent::Assign(source);
    }
};
class B : public TPersistent {
protected:
    // B knows how to put itself into an A.
    void AssignTo(TPersistent* dest) override
    {
        if (auto* a = dynamic_cast<A*>(dest)) {
            a->value = 42;
            return;
        }
        // B can fill an A and nothing else; the base class raises the error for other
        // destinations.
        TPersistent::AssignTo(dest);
    }
};

TEST(PersistentTest, AssignTakesItsOwnClassThenAsksTheSourceThenFails)
{
    A a, other;
    other.value = 7;
    a.Assign(&other);
    EXPECT_EQ(a.value, 7);
    B b;
    a.Assign(&b);
    EXPECT_EQ(a.value, 42);

    // B has no Assign of its own and A no AssignTo, so b from a fails on both sides. B to B fails
    // too, because AssignTo knows just A. A null source is named nil in the text.
    struct Case {
        TPersistent* dest;
        TPersistent* source;
        const char* text;
    } cases[] = {
        {&b, &a, "Cannot assign a A to a B"},
        {&a, nullptr, "Cannot assign a nil to a A"},
        {&b, &b, "Cannot assign a B to a B"},
    };
    for (const Case& c : cases) {
        try {
            c.dest->Assign(c.source);
            ADD_FAILURE() << c.text << ": nothing raised";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
}

TEST(PersistentTest, CheckedCastRaisesForAnotherClassOnly)
{
    A a;
    TPersistent* p = &a;
    EXPECT_EQ(As<A>(p), &a);
    // Null passes through as null; a wrong class raises instead of giving null.
    EXPECT_EQ(As<A>(static_cast<TPersistent*>(nullptr)), nullptr);
    EXPECT_THROW(As<B>(p), EInvalidCast);
    try {
        As<B>(p);
    } catch (const EInvalidCast& e) {
        EXPECT_STREQ(e.what(), "Invalid class typecast");
    }
}

class LoadingTest : public ::testing::Test {
protected:
    // Belongs to the fixture, so it outlives the probes that the test bodies hold.
    std::vector<std::string> log;
};

TEST_F(LoadingTest, CreateFormLoadsTheFormsComponentsInCreationOrder)
{
    Application().Initialize();
    formLog = &log;
    auto* form = Application().CreateForm<LoadingForm>();
    EXPECT_TRUE(form->loadingDuringConstruction);
    EXPECT_TRUE(form->first->loadingAtCreation);
    // The second probe is owned by the panel, not by the form, and is loaded all the same, in the
    // order of creation.
    EXPECT_EQ(log, (std::vector<std::string>{"first.Loaded", "second.Loaded"}));
    EXPECT_FALSE(form->Loading());
    EXPECT_FALSE(form->first->Loading());
    EXPECT_FALSE(form->panel->Loading());
    // Made after the form is loaded: not loading.
    Probe later(nullptr, "later", log);
    EXPECT_FALSE(later.loadingAtCreation);
    // The application lets go of the form before it is deleted.
    Application().SetMainForm(nullptr);
    delete form;
    formLog = nullptr;
}

TEST_F(LoadingTest, ComponentsMadeOrDestroyedDuringLoadedAreSkipped)
{
    // Declared outside the block, so the component made during Loaded can be examined after the
    // scope has gone.
    std::unique_ptr<Probe> madeInLoaded;
    Probe* second = nullptr;
    {
        TLoadingScope scope;
        auto first = std::make_unique<Probe>(nullptr, "first", log);
        second = new Probe(nullptr, "second", log);
        auto third = std::make_unique<Probe>(nullptr, "third", log);
        // Runs in the middle of Finish: second is destroyed before its turn, so the scope must not
        // touch it, and the new component must not join the round. The log therefore goes from
        // first straight to third.
        first->onLoaded = [&] {
            delete second;
            madeInLoaded = std::make_unique<Probe>(nullptr, "made", log);
        };
        scope.Finish();
        EXPECT_FALSE(third->Loading());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first.Loaded", "third.Loaded"}));
    EXPECT_FALSE(madeInLoaded->loadingAtCreation);
}

TEST_F(LoadingTest, ScopeWithoutFinishClearsLoadingWithoutLoaded)
{
    auto probe = std::make_unique<Probe>(nullptr, "p", log);
    {
        TLoadingScope outer;
        auto inOuter = std::make_unique<Probe>(nullptr, "outer", log);
        {
            TLoadingScope inner;
            // Replaces the probe made outside both scopes. When the inner scope ends, this one
            // stops loading, while the one made in the outer scope goes on.
            probe = std::make_unique<Probe>(nullptr, "inner", log);
            EXPECT_TRUE(probe->Loading());
        }
        EXPECT_FALSE(probe->Loading());
        EXPECT_TRUE(inOuter->Loading());
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(LoadingTest, FreeNotificationTellsBothSidesOnce)
{
    auto a = std::make_unique<Probe>(nullptr, "a", log);
    auto b = std::make_unique<Probe>(nullptr, "b", log);
    auto c = std::make_unique<Probe>(nullptr, "c", log);
    a->watched = b.get();
    b->FreeNotification(a.get());
    b->FreeNotification(a.get());  // asked twice, told once
    c->FreeNotification(a.get());
    // Withdrawn before c is destroyed, so the log gains no "a told c".
    c->RemoveFreeNotification(a.get());
    b.reset();
    EXPECT_EQ(a->watched, nullptr);
    c.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"a told b"}));
    // The other direction: the watcher goes first and the watched is told.
    auto d = std::make_unique<Probe>(nullptr, "d", log);
    d->FreeNotification(a.get());
    a.reset();
    d.reset();  // must not reach the destroyed a
    EXPECT_EQ(log.back(), "d told a");
}

} // namespace
