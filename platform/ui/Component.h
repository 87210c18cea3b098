#pragma once
// Root classes of the windowing class library: TObject (class identity through dynamic_cast),
// TPersistent (Assign) and TComponent (owner, Name, Tag). An owner destroys the components it owns
// when it is destroyed; a component destroyed earlier leaves its owner's list by itself.
//
// Loading: components made while a TLoadingScope collects (Application().CreateForm runs the form's
// constructor inside one) are Loading() until their Loaded, which the scope's Finish calls on each in
// creation order, once every property is set. Setters that depend on other properties hold their
// value while Loading() and apply it in Loaded.
//
// Free notification: a.FreeNotification(b) tells b through Notification(a, opRemove) when a is
// destroyed (and a when b is), so that neither keeps a dangling reference.
#include <functional>
#include <string>
#include <vector>

namespace ui {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class's name without namespace ("TBitmap"), for messages.
    std::string ClassName() const;
};

class TPersistent : public TObject {
public:
    // Copies source into this. The base lets source try AssignTo; a class that knows neither
    // raises EConvertError "Cannot assign a <source class> to a <this class>" ("nil" for none).
    virtual void Assign(TPersistent* source);

protected:
    // Copies this into dest; the base raises the same EConvertError.
    virtual void AssignTo(TPersistent* dest);
};

// Class identity as the program tests it ("is it an edit"): Is<TEdit>(control).
template <class T>
bool Is(const TObject* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}

// The usual event type: the handler learns which component raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TLoadingScope;

enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;  // nullptr outside 0 .. ComponentCount() - 1
    TComponent* FindComponent(const std::string& name) const;

    // True from creation inside a collecting TLoadingScope until Loaded.
    bool Loading() const { return loading_; }
    // Called once every component of the form has its properties; the base ends Loading().
    virtual void Loaded();

    // Each of the two is told by Notification when the other is destroyed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    // The name changed: components with Qt objects give them the name too, so that tools that
    // inspect a running Qt program (accessibility, debuggers, UI test drivers) find them by it.
    virtual void NameChanged() {}
    // component is going away (opRemove) after a FreeNotification: drop every reference to it.
    virtual void Notification(TComponent* component, TOperation operation);
    // Points field at another component (or none), which then tells this one by Notification
    // when it goes.
    template <class T>
    void Follow(T*& field, T* component)
    {
        if (field)
            field->RemoveFreeNotification(this);
        field = component;
        if (field)
            field->FreeNotification(this);
    }

private:
    friend class TLoadingScope;
    void Unlink(TComponent* component);

    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::string name_;
    int tag_ = 0;
    std::vector<TComponent*> freeNotifies_;
    TLoadingScope* loadingScope_ = nullptr;
    bool loading_ = false;
};

// Marks every component created while it collects as loading; Finish ends the collecting and calls
// Loaded on each that is still alive, in creation order. A scope dropped without Finish (its
// constructor failed) only clears the loading state. Scopes nest; window thread only.
class TLoadingScope {
public:
    TLoadingScope();
    ~TLoadingScope();
    TLoadingScope(const TLoadingScope&) = delete;
    TLoadingScope& operator=(const TLoadingScope&) = delete;

    void Finish();

private:
    friend class TComponent;
    void Add(TComponent* component);
    void Forget(TComponent* component);
    void StopCollecting();

    std::vector<TComponent*> components_;
    TLoadingScope* outer_;
    bool collecting_ = true;
};

} // namespace ui
