/*
 * Gives each status kind and log level a fixed text. Neither switch has a default, so a compiler
 * that warns about unhandled enumerators can point out one added later.
 */
#include "services/almedia_sdk.h"

namespace services {

const char* ToString(AlmediaStatus::Kind kind) {
    switch (kind) {
        case AlmediaStatus::Kind::NotInitialized:
            return "NotInitialized";
        case AlmediaStatus::Kind::Disabled:
            return "Disabled";
        case AlmediaStatus::Kind::Blocked:
            return "Blocked";
        case AlmediaStatus::Kind::Eligible:
            return "Eligible";
        case AlmediaStatus::Kind::Linked:
            return "Linked";
        case AlmediaStatus::Kind::NotAvailable:
            return "NotAvailable";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "NotInitialized";
}

const char* ToString(AlmediaLogLevel level) {
    switch (level) {
        case AlmediaLogLevel::Debug:
            return "Debug";
        case AlmediaLogLevel::Info:
            return "Info";
        case AlmediaLogLevel::Warning:
            return "Warning";
        case AlmediaLogLevel::Error:
            return "Error";
    }
    // A level cast from 7, for example, reads as Info.
    return "Info";
}

}  // namespace services
