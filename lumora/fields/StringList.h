#pragma once

#include "idl/LumoraLib.h"
#include "lumora/core/PropertyWalk.h"

namespace lumora {

/// The value of a property that arrives as a borrowed list of strings and is shown as the suite's string collection.
/// That is built when it is first needed, and from then on answers alone.
class StringList {
public:
    _KVStringListNode* Nodes() const noexcept { return nodes_; }
    HRESULT Borrow(_KVStringListNode* nodes) noexcept { return PutValue(nodes_, nodes); }

    /// Builds the collection even if there is nowhere to put it.
    HRESULT GetCollection(IStringCollection** out) noexcept;

    /// The property's part in a walk. Our own setters refuse a collection, so a copy hands it straight to `ofPeer`,
    /// the same list of the target; that is null when the target is not ours. If such a target refuses too, its
    /// own collection is filled.
    template <class Interface, class Getter, class Setter>
    static void Walk(PropertyWalk& walk, const Property<StringList, Interface, Getter, Setter>& property,
                     StringList* ofPeer) {
        StringList& list = property.member;
        if (walk.Copying() || walk.Saving()) list.EnsureCollection();
        if (!walk.Copying()) return walk(Property{property.name, list.collection_, property.get, property.put});

        ComPtr<IStringCollection> copy = walk.ForTarget(list.collection_);
        if (ofPeer) {
            ofPeer->collection_ = std::move(copy);
            return;
        }
        Interface& target = walk.Peer<Interface>();
        const HRESULT result = (target.*property.put)(copy.Get());
        if (result != E_NOTIMPL) return PassOnFailure(result);
        ComPtr<IStringCollection> theirs;
        PassOnFailure((target.*property.get)(theirs.Put()));
        PassOnFailure(copy->CopyTo(theirs.Get(), VARIANT_TRUE));
    }

private:
    /// A build that fails keeps nothing.
    void EnsureCollection();

    _KVStringListNode* nodes_ = nullptr;
    ComPtr<IStringCollection> collection_;
};

}  // namespace lumora
