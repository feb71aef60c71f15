/*
 * Builds a record from texts taken by value and moved into its fields, avoiding a second copy.
 */
#include "rules/SuppressRecord.h"

#include <utility>

SuppressRecord::SuppressRecord(std::string item, bool unsuppress, std::string file,
                               std::string className, std::string type)
    : item_(std::move(item)), unsuppress_(unsuppress), file_(std::move(file)),
      class_(std::move(className)), type_(std::move(type)) {}
