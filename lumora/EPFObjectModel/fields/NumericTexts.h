/*
 * Carries ten strings from a record to a numeric field. The constructor reads them in the order of
 * kSetters, and Fill hands each to the setter at the same index, so the third string goes to
 * setSuffix.
 */
#pragma once

#include <array>

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// What a numeric field prints around its number.
class NumericTexts {
public:
    explicit NumericTexts(RecordCursor& in) {
        for (const wchar_t*& text : texts_) text = in.String();
    }

    void Fill(ITKVNumericFieldObjectInstanceEx& field) const noexcept {
        for (size_t i = 0; i < std::size(kSetters); ++i) (field.*kSetters[i])(texts_[i]);
    }

private:
    using Field = ITKVNumericFieldObjectInstanceEx;

    /// In the order of the record.
    static constexpr std::array kSetters{
        &Field::setPrefix,    &Field::setPrefixReserve,    &Field::setSuffix,     &Field::setSuffixReserve,
        &Field::setFixedLeft, &Field::setFixedLeftReserve, &Field::setFixedRight, &Field::setFixedRightReserve,
        &Field::setLeftFill,  &Field::setRightFill,
    };

    // Sized by kSetters, so adding a setter also makes the constructor consume another string.
    std::array<const wchar_t*, kSetters.size()> texts_;
};

}  // namespace lumora
