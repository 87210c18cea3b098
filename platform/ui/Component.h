#pragma once
// Root classes of the windowing class library: TObject (class identity through dynamic_cast) and
// TComponent (owner, Name, Tag). An owner destroys the components it owns when it is destroyed; a
// component destroyed earlier leaves its owner's list by itself.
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
};

// Class identity as the program tests it ("is it an edit"): Is<TEdit>(control).
template <class T>
bool Is(const TObject* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}

// The usual event type: the handler learns which component raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;  // nullptr outside 0 .. ComponentCount() - 1
    TComponent* FindComponent(const std::string& name) const;

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::string name_;
    int tag_ = 0;
};

} // namespace ui
