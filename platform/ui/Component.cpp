/*
 * Keeps components linked by ownership, by mutual free notifications and by the scope that is
 * loading them, and undoes all three links when a component is destroyed. A new component joins
 * its owner's list and the innermost collecting scope, which holds it as loading until Finish
 * calls Loaded. The current scope is a plain file-level pointer that each scope saves and
 * restores, so scopes must end in reverse order of creation.
 */
#include "platform/ui/Component.h"

#include "platform/ui/Exceptions.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace ui {

namespace {

// The innermost scope that collects new components, or nullptr.
TLoadingScope* collectingScope = nullptr;

std::string ClassNameOf(const TObject* object)
{
    return object ? object->ClassName() : "nil";
}

} // namespace

std::string TObject::ClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; if it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // For "ui::TBitmap" the last "::" is at 2, so the name starts at 4: "TBitmap".
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void TPersistent::Assign(TPersistent* source)
{
    if (source) {
        source->AssignTo(this);
        return;
    }
    throw EConvertError("Cannot assign a " + ClassNameOf(source) + " to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* dest)
{
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + ClassNameOf(dest));
}

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
    if (collectingScope)
        collectingScope->Add(this);
}

void TComponent::SetName(const std::string& name)
{
    name_ = name;
    NameChanged();
}

TComponent::~TComponent()
{
    if (loadingScope_)
        loadingScope_->Forget(this);
    // Each entry is removed on both sides before the call, and the list is read afresh each pass
    // because Notification may change it. The derived parts of this object are already gone, so
    // the receiver may compare the pointer but not use it as its former class.
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        other->Unlink(this);
        other->Notification(this, opRemove);
    }
    // Newest first, as they were created on top of each other.
    while (!components_.empty())
        delete components_.back();
    // This erase also ends the loop above when an owner is deleting its components.
    if (owner_) {
        auto& list = owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        return nullptr;
    return components_[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    for (TComponent* c : components_)
        if (c->name_ == name)
            return c;
    return nullptr;
}

void TComponent::Loaded()
{
    // Finish leaves the flag to this call, so an override that skips the base stays Loading().
    loading_ = false;
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    // Links are made and removed in pairs, so checking one side is enough to avoid duplicates.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
        freeNotifies_.push_back(component);
        component->freeNotifies_.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    Unlink(component);
    component->Unlink(this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::Unlink(TComponent* component)
{
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component), freeNotifies_.end());
}

TLoadingScope::TLoadingScope() : outer_(collectingScope)
{
    collectingScope = this;
}

TLoadingScope::~TLoadingScope()
{
    StopCollecting();
    for (TComponent* c : components_)
        if (c) {
            c->loadingScope_ = nullptr;
            c->loading_ = false;
        }
}

void TLoadingScope::Finish()
{
    StopCollecting();
    // Loaded may create or destroy components: those made now are not loading, those destroyed
    // before their turn are forgotten.
    for (size_t i = 0; i < components_.size(); ++i) {
        TComponent* c = components_[i];
        if (!c)
            continue;
        c->Loaded();
        // If Loaded destroyed c, Forget has emptied the slot and c must not be touched.
        if (components_[i] == c) {
            c->loadingScope_ = nullptr;
            components_[i] = nullptr;
        }
    }
}

void TLoadingScope::Add(TComponent* component)
{
    components_.push_back(component);
    component->loadingScope_ = this;
    component->loading_ = true;
}

void TLoadingScope::Forget(TComponent* component)
{
    // Emptying the slot instead of erasing it keeps the indexes of a running Finish valid.
    std::replace(components_.begin(), components_.end(), component, static_cast<TComponent*>(nullptr));
}

void TLoadingScope::StopCollecting()
{
    // The destructor calls this again after Finish; a second restore could displace a scope opened
    // since.
    if (!collecting_)
        return;
    collecting_ = false;
    // Scopes end in reverse order of creation, so this one is the innermost.
    collectingScope = outer_;
}

} // namespace ui
