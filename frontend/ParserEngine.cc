#include "frontend/ParserEngine.h"

ParserEngine::~ParserEngine() = default;
