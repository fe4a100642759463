/*
 * Reads a page's records through a dispatcher into tables that live for one call, then builds the
 * page object from those tables. The locale and the suppression flags carry over to the next call,
 * so the order of calls on one factory matters.
 */
#include "lumora/EPFObjectModel/EPFFactory.h"

#include "brix_util/Activation.h"
#include "brix_util/SafeBytes.h"
#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/EPFDispatcher.h"
#include "lumora/page/PageObjectInstance.h"

namespace lumora {
namespace {

Ref<PageObjectInstance> BuildPageObject(const EPFRecords& records, const SharedArena& arena, size_t dataSize) {
    if (records.pages.empty()) RaiseError(E_FAIL, L"Build Page Object failed - page is empty");
    BuildContext context(records, arena, dataSize);
    // Only the first page is built here; printer info and report options are then applied to it if
    // the data brought them.
    const auto page = records.pages.front().Build(context);
    if (records.printerInfo) records.printerInfo->Fill(*page);
    if (records.reportOptions) page->put_IsShowGroupTree(ToVariantBool(records.reportOptions->showGroupTree));
    records.extras.AttachTo(*page, arena);
    return page;
}

}  // namespace

HRESULT EPFFactory::GetPageObject(VARIANT epfData, ITKVPageObjectInstance** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Detach passes the reference on to the caller; if reading fails, the caller is left with the
    // null set above.
    return Guarded([&] { *out = ReadPage(RecordDataOf(epfData)).Detach(); });
}

HRESULT EPFFactory::GetLocaleSpecificPageObject(VARIANT epfData, ULONG locale, ITKVPageObjectInstance** out) {
    locale_ = locale;
    return GetPageObject(epfData, out);
}

ComPtr<ITKVPageObjectInstance> EPFFactory::ReadPage(SAFEARRAY& data) {
    const ActivationScope activations;
    const auto arena = std::make_shared<EPFArena>();
    EPFRecords records;
    // A copy, so that data which breaks off in a suppressed stretch leaves no trace in later pages.
    Suppression suppression = suppression_;

    EPFDispatcher dispatcher(records, suppression, locale_);
    source_.ReadRecords(data, *arena, [&](RecordCursor& in) { dispatcher.HandleRecord(in); });
    const auto page = BuildPageObject(records, arena, BytesOf(&data).size());

    // Comes after the build, so that a failure there also leaves the factory's flags unchanged.
    suppression_ = suppression;
    return page;
}

}  // namespace lumora
