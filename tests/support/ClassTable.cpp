#include "tests/support/ClassTable.h"

#include "idl/Persistence.h"

namespace lumora::test {
namespace {

std::vector<ClassRow>& Rows() {
    static std::vector<ClassRow> rows;
    return rows;
}

Variant SampleOf(REFIID iid) {
    if (iid == IID_IStream) return {};  // the byte array answers it, but a picture's stream lies over global memory
    for (const ClassRow& row : ClassTable()) {
        if (row.Answers(iid)) return row.CreateSample().AsVariant();
    }
    return {};
}

}  // namespace

ClassRows::ClassRows(std::initializer_list<ClassRow> rows) {
    Rows().insert(Rows().end(), rows);
}

const std::vector<ClassRow>& ClassTable() {
    return Rows();
}

bool HasWord(const std::wstring& words, const std::wstring& word) {
    return (L" " + words + L" ").find(L" " + word + L" ") != std::wstring::npos;
}

bool ClassRow::Carries(const std::wstring& property) const {
    return HasWord(carried, property) || HasWord(carried, property + L".Low");
}

LateBound ClassRow::Create() const {
    const auto object = test::Create<IUnknown>(clsid);
    if (prepare) prepare(object.Get());
    return LateBound(object.Get());
}

LateBound ClassRow::CreateSample() const {
    const LateBound object = Create();
    if (distinguish) {
        distinguish(object.Object());
    } else if (object.Has(L"Add")) {
        object.Call(L"Add", {Variant(ComPtr<IDispatch>())});
    } else {
        for (const PropertyInfo& property : object.Properties()) {
            if (Carries(property.name) && object.Put(property.name, OtherValue(object, property)) == S_OK) break;
        }
    }
    return object;
}

Variant OtherValue(const LateBound& object, const PropertyInfo& property) {
    switch (property.type) {
        case VT_DISPATCH: return SampleOf(property.objectInterface);
        case VT_BSTR: return Variant(Bstr(L"<" + property.name + L"> & \u20AC"));
        case VT_BOOL: return BoolVariant(!object.Get(property.name).boolVal);
        case VT_R8: return Variant(-12.25);
        case VT_USERDEFINED:
            return Variant(property.constants[object.Get(property.name).lVal == property.constants[0]]);
        default: return Variant(LONG(777));
    }
}

Iids PersistentTable(Iids first) {
    first.insert(first.end(), {IID_IDispatch, IID_IXmlPersistable, IID_ISupportErrorInfo});
    return first;
}

Iids ReportObjectTable(Iids first) {
    first.insert(first.end(), {IID_ITKVReportObjectInstance, IID_ITKVReportObjectInstanceEx});
    return PersistentTable(first);
}

std::wstring ReportObjectCarries(const std::wstring& own) {
    return L"OffsetX OffsetY Width Height Visible SplitAtTop SplitAtBottom Kind HorizontalAlignment Rotation "
           L"ReportObjectName DataContext HyperLink ToolTipText StyleSheetName Border ReportPartBookmark "
           L"OverriddenInfo Highlight " +
           own;
}

Defaults ReportObjectDefaults(KvObjectInstanceKindEnum kind, Defaults own) {
    own.insert({{L"Kind", std::to_wstring(kind)}, {L"Visible", L"True"}, {L"HasObjectEnded", L"True"}});
    return own;
}

Iids DrawingObjectTable(REFIID dual) {
    return PersistentTable({dual, IID_ITKVDrawingObjectInstance});
}

std::wstring DrawingObjectCarries(const std::wstring& own) {
    const std::wstring level = L"StartX StartY EndX EndY LineColor LineThickness LineStyle ObjectName StyleSheetName";
    return own.empty() ? level : level + L" " + own;
}

}  // namespace lumora::test
