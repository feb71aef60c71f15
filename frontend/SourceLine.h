// Reads one line of a source file again, so that a message about a position
// can quote the line.
#pragma once

#include "frontend/SourceInfo.h"

#include <string>

// True and the bytes of the position's line, without its line end; false,
// with the text untouched, when the file cannot be opened or has no such
// line. Line 1 and below answer the first line. CR, LF and CR LF each end a
// line, as the lexer counts them; the CR of a CR LF stays on the line.
bool fetchSourceLine(std::string& text, SourceInfo position);
