// Defines the identifiers that the generated headers declare.

#include <windows.h>

#include <ocidl.h>

#include <initguid.h>

#include "idl/ExtendedErrorInfo.h"
#include "idl/Internal.h"
#include "idl/Persistence.h"
#include "idl/Registrar.h"
#include "idl/SuiteLib.h"
#include "idl/TSLVReader.h"
