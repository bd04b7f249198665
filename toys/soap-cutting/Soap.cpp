/*
 * Reports the rows cut so far and the bar's row total.
 */
#include "toys/soap-cutting/Soap.h"

#include <nlohmann/json.hpp>

namespace Game_44 {

void Soap::dumpFields(nlohmann::json& fields) const {
    fields["number"] = number;
    fields["rows"] = soapRows.size();
}

}  // namespace Game_44
