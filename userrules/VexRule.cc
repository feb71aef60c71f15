/*
 * Fills a rule from a stream in file order: version, headers, two texts, two ints, then an
 * optional component tree. Version 1 has no headers, so header finds nothing for it.
 */
#include "userrules/VexRule.h"

#include "userrules/RuleComponent.h"
#include "userrules/RuleStream.h"

VexRule::VexRule() = default;

VexRule::~VexRule() = default;

void VexRule::read(RuleStream& in) {
    const int version = in.readVersion();
    if (version != 1 && version != 2)
        return;
    if (version == 2) {
        const int count = in.readCount();
        for (int i = 0; i < count; ++i) {
            std::string key = in.readUTF();
            std::string value = in.readUTF();
            headers_.emplace_back(std::move(key), std::move(value));
        }
    }
    firstText_ = in.readUTF();
    secondText_ = in.readUTF();
    // Both ints are dropped but must be read, or the flag after them would come from the wrong
    // byte.
    in.readInt();
    in.readInt();
    if (!in.readBool())
        return;
    root_ = readComponent(*this, nullptr, in);
    // Only a node component selects nodes; read literally, any other root
    // would be taken for one when the rule runs.
    if (root_ != nullptr && asNodeComponent(root_.get()) == nullptr)
        in.fail("VexRule::root is not a node component");
}

std::optional<std::string> VexRule::header(const std::string& key) const {
    // Searched from the back: after ("Sev", "1") and ("SEV", "2"), "sev" gives "2".
    for (auto pair = headers_.rbegin(); pair != headers_.rend(); ++pair)
        if (sameIgnoringCase(pair->first, key))
            return pair->second;
    return std::nullopt;
}
