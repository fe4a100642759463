#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

const ClassRows kRows{
    {LUMORA_CLASS(ViewContext),
     .interfaces = {IID_IKVViewContext, IID_IViewContextEx, IID_IDispatch, IID_ISupportErrorInfo},
     .notImplemented = L"GroupPath GroupName ReportName ContainingGroupPath ContainingGroupName"},

    {LUMORA_CLASS(DebugInformation),
     .interfaces = {IID_IKVDebugInformation, IID_IDebugInformationEx, IID_IDispatch, IID_ISupportErrorInfo}},
};

}  // namespace
}  // namespace lumora::test
