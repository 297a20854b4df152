/*
 * Loads text into a pugixml tree and keeps a failure as a message in problem_, the one thing
 * isValid() looks at.
 */
#include "platform/services/xml_document.h"

namespace engine {

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}

XmlDocument XmlDocument::parse(std::string_view text) {
    XmlDocument result;
    pugi::xml_parse_result parsed = result.document_->load_buffer(text.data(), text.size());
    if (!parsed) {
        // pugixml keeps the nodes it read before an error, so they are cleared here.
        result.document_->reset();
        result.problem_ = std::string(parsed.description()) + " at offset " +
                          std::to_string(parsed.offset);
    } else if (!result.document_->document_element()) {
        result.problem_ = "No document element";
    }
    return result;
}

pugi::xml_node XmlDocument::firstElement(std::string_view name) const {
    // find_node walks depth first and stops at the first match; the type test passes over a
    // processing instruction of the same name.
    return document_->find_node([name](pugi::xml_node node) {
        return node.type() == pugi::node_element && name == node.name();
    });
}

}  // namespace engine
