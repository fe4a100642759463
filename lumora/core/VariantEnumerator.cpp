#include "lumora/core/VariantEnumerator.h"

#include "lumora/core/Properties.h"

namespace lumora {
namespace {

using Snapshot = std::shared_ptr<const std::vector<Variant>>;

ComPtr<IEnumVARIANT> EnumerateFrom(Snapshot items, size_t position);

class VariantEnumerator : public ComObject, public IEnumVARIANT {
public:
    using Interfaces = InterfaceList<IEnumVARIANT>;

    STDMETHODIMP Next(ULONG wanted, VARIANT* out, ULONG* fetched) final {
        if (fetched) *fetched = 0;
        if (!out) return E_POINTER;
        const auto copyNext = [&] {
            // All are copied before any is handed out, so that a failure leaves the caller nothing to free.
            const std::span next = std::span(*items).subspan(position, Available(wanted));
            std::vector<Variant> copies(next.begin(), next.end());
            for (Variant& copy : copies) *out++ = copy.Detach();
            if (fetched) *fetched = ULONG(copies.size());
            return Skip(wanted);
        };
        return Guarded(copyNext, E_OUTOFMEMORY);
    }

    STDMETHODIMP Skip(ULONG wanted) final {
        const size_t skipped = Available(wanted);
        position += skipped;
        return skipped == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() final { return PutValue(position, 0); }

    STDMETHODIMP Clone(IEnumVARIANT** out) final {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Guarded([&] { *out = EnumerateFrom(items, position).Detach(); });
    }

    Snapshot items;
    size_t position = 0;

private:
    size_t Available(ULONG wanted) const noexcept { return std::min<size_t>(wanted, items->size() - position); }
};

ComPtr<IEnumVARIANT> EnumerateFrom(Snapshot items, size_t position) {
    Ref<VariantEnumerator> enumerator = Make<VariantEnumerator>();
    enumerator->items = std::move(items);
    enumerator->position = position;
    return enumerator;
}

}  // namespace

ComPtr<IEnumVARIANT> Enumerate(std::vector<Variant> snapshot) {
    return EnumerateFrom(std::make_shared<const std::vector<Variant>>(std::move(snapshot)), 0);
}

}  // namespace lumora
