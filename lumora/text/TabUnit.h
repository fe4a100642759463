#pragma once

#include "lumora/text/RunHolder.h"

namespace lumora {

/// The piece of a line between two tabs. The two indexes name the character on which a decimal tab aligns.
class TabUnit : public RunHolder<ITKVTabUnit, ITKVTabUnitEx> {
public:
    LUMORA_VALUE(KvAlignmentEnum, Alignment, kvAlignmentDefault)
    LUMORA_VALUE(LONG, Position, 0)
    LUMORA_VALUE(LONG, AlignRunIndex, 0)
    LUMORA_VALUE(LONG, AlignCharIndex, 0)
    LUMORA_VALUE(LONG, RunCount, 0)

    STDMETHODIMP get_VisualToLogical(VARIANT* out) final {
        if (!out) return E_POINTER;
        VariantInit(out);
        return E_NOTIMPL;
    }
    STDMETHODIMP put_VisualToLogical(VARIANT) final { return E_NOTIMPL; }

    /// A host can set `RunCount` to anything, but is never told to read past the array.
    STDMETHODIMP getVisualToLogical(ULONG* count, const LONG** entries) final {
        if (!count || !entries) return E_POINTER;
        *entries = visualToLogical_.data();
        *count = *entries ? std::min(ULONG(RunCount_), ULONG(visualToLogical_.size())) : ULONG(RunCount_);
        return S_OK;
    }

    // For the reader: no interface sets these two.
    void BorrowRuns(_KVParagraphElement* runs) noexcept { runs_ = runs; }
    void BorrowVisualToLogical(std::span<const LONG> order) noexcept { visualToLogical_ = order; }

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(Position));
        walk(LUMORA_PROPERTY(AlignRunIndex));
        walk(LUMORA_PROPERTY(AlignCharIndex));
        walk(LUMORA_PROPERTY(RunCount));
        walk(LUMORA_PROPERTY(Alignment), HorizontalAlignmentMap);
    }

    std::span<const LONG> visualToLogical_;
};

}  // namespace lumora
