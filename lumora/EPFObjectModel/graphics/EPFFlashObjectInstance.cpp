/*
 * Reads a Flash object with its location and parameters, and builds a FlashObjectInstance from
 * them. The movie's data is added only when the definition marks it as embedded; it is then looked
 * up by id in the report that was last when the record was read.
 */
#include "lumora/EPFObjectModel/graphics/EPFFlashObjectInstance.h"

#include "lumora/EPFObjectModel/EPFRecords.h"
#include "lumora/EPFObjectModel/definitions/EPFFlashObject.h"
#include "lumora/graphics/FlashObjectInstance.h"

namespace lumora {

EPFFlashObjectInstance::EPFFlashObjectInstance(RecordCursor& in, const EPFRecords& records)
    : EPFReportObjectInstance(in, records), report_(records.LastReport(in)) {
    in.Word();
    ReadToolTipAndHyperLink(in);
    movieId_ = in.Word();
    location_ = in.String();
    // The count comes first: 3 means three pairs of name and value.
    for (WORD left = in.Word(); left > 0; --left) ReadParameter(in);
    ReadReportPartBookmark(in);
}

void EPFFlashObjectInstance::ReadParameter(RecordCursor& in) {
    const wchar_t* name = in.String();
    const wchar_t* value = in.String();
    // Both strings are read before this test, so a skipped pair still leaves the cursor at the
    // next one.
    if (!name || !value) return;  // the two lists must stay parallel
    parameterNames_.Add(name, in.Arena());
    parameterValues_.Add(value, in.Arena());
}

ComPtr<ITKVReportObjectInstance> EPFFlashObjectInstance::Create(BuildContext& context,
                                                                const Placement& placement) const {
    auto flash = MakeObject<FlashObjectInstance>(context, placement);
    flash->setSWFLocation(location_);
    flash->setParamNames(parameterNames_.First());
    flash->setParamValues(parameterValues_.First());

    const auto* definition = definition_->As<EPFFlashObject>();
    // A definition of another kind is not refused here; the movie then has just its location.
    if (definition && definition->isEmbedded) {
        const EPFImage* movie = report_.FindMovie(movieId_);
        if (!movie) place_.Refuse(L"names an unknown movie");
        flash->put_IsEmbedded(VARIANT_TRUE);
        movie->Fill(*flash);
    }
    return flash;
}

}  // namespace lumora
