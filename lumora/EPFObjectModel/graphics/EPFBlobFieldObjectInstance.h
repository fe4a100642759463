/*
 * Reads a blob field and builds it as an image object that also carries a database field name. The
 * picture comes from the image base, the name from the definition.
 */
#pragma once

#include "lumora/EPFObjectModel/definitions/EPFBlobFieldObject.h"
#include "lumora/EPFObjectModel/graphics/EPFImageObjectInstance.h"
#include "lumora/graphics/BlobFieldObjectInstance.h"

namespace lumora {

/// A picture from a database field.
class EPFBlobFieldObjectInstance : public EPFImageObjectInstance {
public:
    EPFBlobFieldObjectInstance(RecordCursor& in, const EPFRecords& records) : EPFImageObjectInstance(in, records) {
        // The base constructor stops just before the bookmark, so this must be the next read.
        ReadReportPartBookmark(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        // As gives null for another kind of definition, which is refused before anything is built.
        const auto* definition = definition_->As<EPFBlobFieldObject>();
        if (!definition) place_.Refuse(L"names a definition that is no blob field's");
        auto field = MakeImage<BlobFieldObjectInstance>(context, placement);
        field->setFieldName(definition->fieldName);
        return field;
    }
};

}  // namespace lumora
