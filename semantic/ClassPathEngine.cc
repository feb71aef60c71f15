/*
 * Defines the engine interface's virtual destructor out of line, as the default.
 */
#include "semantic/ClassPathEngine.h"

ClassPathEngine::~ClassPathEngine() = default;
