/*
 * Tells which primitive type codes a member may carry and how many bytes a fixed-size value takes.
 */
#include "Engine/Serialization/NrbfTypes.h"

namespace Engine::Nrbf {

// PrimitiveType has no type 4, so 3 and 5 pass and 4 fails.
bool IsMemberPrimitive(std::uint8_t value) { return value >= 1 && value <= 16 && value != 4; }

int FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::BOOLEAN:
        case PrimitiveType::BYTE:
        case PrimitiveType::SBYTE: return 1;
        case PrimitiveType::INT16:
        case PrimitiveType::UINT16: return 2;
        case PrimitiveType::INT32:
        case PrimitiveType::UINT32:
        case PrimitiveType::SINGLE: return 4;
        case PrimitiveType::DOUBLE:
        case PrimitiveType::INT64:
        case PrimitiveType::UINT64:
        case PrimitiveType::TIME_SPAN:
        case PrimitiveType::DATE_TIME: return 8;
        // NONE, NULL_VALUE and STRING end here too.
        default: return 0;
    }
}

}  // namespace Engine::Nrbf
