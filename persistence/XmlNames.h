#pragma once

// The fixed names and texts of the XML format.

namespace lumora::xml {

inline constexpr wchar_t kNilAttribute[] = L"xsi:nil";
inline constexpr wchar_t kTypeAttribute[] = L"xsi:type";
inline constexpr wchar_t kVersionAttribute[] = L"version";
inline constexpr wchar_t kIdAttribute[] = L"id";
inline constexpr wchar_t kContentIdAttribute[] = L"content-id";
inline constexpr wchar_t kVariantTypeAttribute[] = L"VariantType";
inline constexpr wchar_t kAlgorithmAttribute[] = L"EncrAlgo";

inline constexpr wchar_t kTrue[] = L"true";
inline constexpr wchar_t kFalse[] = L"false";

inline constexpr wchar_t kReportNamespace[] = L"urn:korvel-reports:report";
inline constexpr wchar_t kSchemaInstanceNamespace[] = L"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr wchar_t kSchemaNamespace[] = L"http://www.w3.org/2001/XMLSchema";

// These belong to the format too, though nothing here writes or reads them.
inline constexpr wchar_t kVariantValueAttribute[] = L"VariantValue";
inline constexpr wchar_t kReportPrefixDeclaration[] = L"xmlns:kv";
inline constexpr wchar_t kSchemasPrefixDeclaration[] = L"xmlns:kvs";
inline constexpr wchar_t kSchemasNamespace[] = L"urn:korvel-reports:schemas";

}  // namespace lumora::xml
