#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {

// A parsed XML reply. Bad input gives an empty document (never a half-parsed tree, never a
// throw); nodes are pugixml's, so walking children and reading text is pugixml's own API.
class XmlDocument {
public:
    static XmlDocument parse(std::string_view text);

    bool isValid() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    pugi::xml_node root() const { return document_->root(); }
    // The first element of that name anywhere in document order, or an empty node.
    pugi::xml_node firstElement(std::string_view name) const;

private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> document_;
    std::string problem_;
};

}  // namespace engine
