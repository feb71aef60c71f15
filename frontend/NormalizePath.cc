#include "frontend/NormalizePath.h"

#include <vector>

std::string normalizePath(std::string path) {
    if (path.empty())
        return path;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // One final separator goes, unless it is the root itself.
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();

    bool absolute = path[0] == '/';
    // The components after the root; empty ones (from "a//b") are kept, as
    // the path had them.
    std::vector<std::string> components;
    size_t start = absolute ? 1 : 0;
    if (start < path.size()) {
        for (;;) {
            size_t end = path.find('/', start);
            std::string component =
                path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            bool leading = components.empty() && !absolute && start == 0;
            if (component == ".") {
                // "./a" keeps its "."; everywhere else it names nothing.
                if (leading)
                    components.push_back(component);
            } else if (component == "..") {
                if (!components.empty() && components.back() != "..") {
                    if (components.back() == ".")
                        components.back() = "..";
                    else
                        components.pop_back();
                } else if (!absolute) {
                    // Nothing before it to take away.
                    components.push_back(component);
                }
                // At the root, ".." is the root.
            } else {
                components.push_back(component);
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }

    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            result += '/';
        result += components[i];
    }
    if (result.empty())
        result = ".";
    return result;
}
