/*
 * Appends formatted text to an ssbuf in three passes. The first turns each "%" of the format into
 * a Conversion record and takes its arguments, the second adds up the lengths so that the buffer
 * grows at most once, and the third walks the format again with the records in step and writes.
 * The records come from the small-block pool and go back to it whether or not the call succeeds.
 * Nothing is written before the growth has succeeded, so a failed call leaves the text as it was.
 */
#include "support/ssprintf.h"

#include "support/binmem_t.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {
enum Flag : unsigned { flagPlus = 1, flagMinus = 2, flagHash = 4, flagZero = 8 };

// One "%" of the format, filled by the parse pass and rendered by the last.
struct Conversion {
    Conversion* next;
    long long signedValue;
    unsigned long long unsignedValue;
    // Only the pointer is kept, and the text is read again in the size and render passes. It must
    // not lie in the target buffer, whose block may move in between.
    const char* stringValue;
    char charValue;
    int width;
    int precision;
    char letter; // 'c', 'd', 's', 'u', 'x', '%' or 0 for none
    char length; // 'h', 'l' or 0
    unsigned flags;
    size_t consumed; // the characters after the "%" that the parse consumed
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of digits; saturates at the largest int rather than overflowing.
int readNumber(const char*& p) {
    long long value = 0;
    while (isDigit(*p)) {
        value = value * 10 + (*p - '0');
        // Clamping in each round keeps value * 10 + 9 within a long long however long the run is:
        // 99999999999 gives 2147483647.
        if (value > INT_MAX)
            value = INT_MAX;
        ++p;
    }
    return static_cast<int>(value);
}

// Fills one record from the text after a "%", taking its values.
void parseConversion(const char* text, Conversion& c, va_list& args) {
    const char* p = text;
    for (;; ++p) {
        if (*p == '#')
            c.flags |= flagHash;
        else if (*p == '+') {
            // Plus and minus exclude each other, and the first one wins: "+-" keeps plus, "-+"
            // keeps minus.
            if (!(c.flags & flagMinus))
                c.flags |= flagPlus;
        } else if (*p == '-') {
            if (!(c.flags & flagPlus))
                c.flags |= flagMinus;
        } else if (*p == '0')
            c.flags |= flagZero;
        else
            break;
    }
    if (*p == '*') {
        // A star takes its int ahead of the converted value, so width, precision and value must be
        // passed in that order.
        c.width = va_arg(args, int);
        ++p;
    } else {
        c.width = readNumber(p);
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            c.precision = va_arg(args, int);
            ++p;
        } else {
            c.precision = readNumber(p);
        }
    }
    // Of several length letters the last one counts.
    while (*p == 'h' || *p == 'l')
        c.length = *p++;
    if (*p == '\0') {
        // A format that stops inside a conversion: no letter, no value.
        c.consumed = static_cast<size_t>(p - text);
        return;
    }
    char letter = *p++;
    c.consumed = static_cast<size_t>(p - text);
    switch (letter) {
    case '%':
        // p is already past the letter, so this holds only when nothing stood between the two
        // percent signs.
        if (p == text + 1)
            c.letter = '%'; // "%%" alone, without flags or width
        return;
    case 'c':
        c.letter = 'c';
        c.charValue = static_cast<char>(va_arg(args, int));
        return;
    case 'd':
        c.letter = 'd';
        // A short arrives promoted to int, so it is read as int and then narrowed: 65535 under
        // "%hd" gives -1.
        if (c.length == 'h')
            c.signedValue = static_cast<short>(va_arg(args, int));
        else if (c.length == 'l')
            c.signedValue = va_arg(args, long);
        else
            c.signedValue = va_arg(args, int);
        return;
    case 'u':
    case 'x':
        c.letter = letter;
        if (c.length == 'h')
            c.unsignedValue = static_cast<unsigned short>(va_arg(args, unsigned));
        else if (c.length == 'l')
            c.unsignedValue = va_arg(args, unsigned long);
        else
            c.unsignedValue = va_arg(args, unsigned);
        return;
    case 's':
        c.letter = 's';
        c.stringValue = va_arg(args, const char*);
        return;
    // An unknown letter uses up one int and prints nothing.
    default:
        (void)va_arg(args, int);
        return;
    }
}

// The text of a number or character conversion, without padding.
size_t renderPlain(const Conversion& c, char* out) {
    char* end = out;
    switch (c.letter) {
    case 'c':
        *end++ = c.charValue;
        break;
    case 'd':
        // 24 characters are enough: the longest 64-bit decimal, sign included, takes 20. to_chars
        // writes no terminating zero, so the length comes from the returned end.
        end = std::to_chars(out, out + 24, c.signedValue).ptr;
        break;
    case 'u':
        end = std::to_chars(out, out + 24, c.unsignedValue).ptr;
        break;
    case 'x':
        end = std::to_chars(out, out + 24, c.unsignedValue, 16).ptr;
        break;
    case '%':
        *end++ = '%';
        break;
    default:
        break;
    }
    return static_cast<size_t>(end - out);
}

// Gives the full length of a string even when a precision will shorten it, so the size pass may
// reserve more than is written but not less.
size_t renderedLength(const Conversion& c) {
    if (c.letter == 's')
        return c.stringValue != nullptr ? std::strlen(c.stringValue) : 0;
    char digits[24];
    return renderPlain(c, digits);
}

// A negative width, which a star can supply, counts as none.
size_t widthOf(const Conversion& c) {
    return c.width > 0 ? static_cast<size_t>(c.width) : 0;
}

// Writes into [out, limit); never past it.
struct Writer {
    char* out;
    char* limit;
    void put(char ch) {
        if (out < limit)
            *out++ = ch;
    }
    void put(const char* text, size_t n) {
        for (size_t i = 0; i < n; ++i)
            put(text[i]);
    }
    void fill(char ch, size_t n) {
        for (size_t i = 0; i < n; ++i)
            put(ch);
    }
};

void renderConversion(const Conversion& c, Writer& w) {
    if (c.letter == 0)
        return;
    if (c.letter == 's') {
        if (c.stringValue == nullptr)
            return;
        size_t length = std::strlen(c.stringValue);
        size_t width = widthOf(c);
        size_t pad = width > length ? width - length : 0;
        size_t shown = length;
        // Precision limits the characters copied: "%.3s" with "abcdef" writes "abc".
        if (c.precision > 0 && static_cast<size_t>(c.precision) < length)
            shown = static_cast<size_t>(c.precision);
        if (!(c.flags & flagMinus))
            w.fill(' ', pad);
        w.put(c.stringValue, shown);
        if (c.flags & flagMinus)
            w.fill(' ', pad);
        return;
    }
    char text[24];
    size_t length = renderPlain(c, text);
    size_t width = widthOf(c);
    // "%05d" with 42 writes three zeros and then 42.
    if (c.letter != '%' && (c.flags & flagZero) && width > length)
        w.fill('0', width - length);
    w.put(text, length);
}
} // namespace

int _Caldrix_vssprintf(ssbuf* buffer, const char* format, va_list args) {
    if (buffer->error)
        return 0;
    va_list values;
    // Where va_list is an array type, the parameter is really a pointer and could not bind to the
    // va_list& of parseConversion; this local copy can.
    va_copy(values, args);

    // Parse: one record per "%", values taken in order.
    Conversion* first = nullptr;
    // tail points at the link to fill next, at first the head itself, so records join in format
    // order without a special case for the first.
    Conversion** tail = &first;
    size_t room = 1; // the terminating zero
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            ++room;
            continue;
        }
        // Zeroed memory matters: the parse sets only what it finds, and a letter left at 0 means
        // that nothing is printed.
        auto* c = static_cast<Conversion*>(binmem_calloc(sizeof(Conversion)));
        parseConversion(p + 1, *c, values);
        *tail = c;
        tail = &c->next;
        // Leaves p on the last character of the conversion, and the loop's ++p steps past it. For
        // "%d!" consumed is 1, so the next character seen is '!'. For a lone "%" at the end it is
        // 0, and the loop stops at the zero.
        p += c->consumed;
    }
    va_end(values);

    // Size: the larger of width and text for each record.
    bool tooLarge = false;
    for (Conversion* c = first; c != nullptr; c = c->next) {
        size_t length = renderedLength(*c);
        size_t width = widthOf(*c);
        size_t need = width > length ? width : length;
        // Compares by subtraction because room + need could wrap around. The limit of a quarter of
        // SIZE_MAX also leaves headroom for the bytes added below.
        if (need > SIZE_MAX / 4 - room)
            tooLarge = true;
        else
            room += need;
    }
    room += 9;

    int ok = 1;
    if (tooLarge) {
        // Sets the same lasting error as a failed growth, so later appends answer 0 too.
        buffer->error = 1;
        ok = 0;
    } else if (!ssbuf_grow(buffer, room)) {
        ok = 0;
    }

    // Render from the current end; the writer keeps the zero's byte free.
    if (ok) {
        // Built only after ssbuf_grow, since end and start may have changed there.
        Writer w{buffer->end, buffer->start + buffer->capacity - 1};
        Conversion* c = first;
        for (const char* p = format; *p != '\0'; ++p) {
            if (*p != '%') {
                w.put(*p);
                continue;
            }
            renderConversion(*c, w);
            // Must skip exactly what the parse pass skipped, or text and records would fall out of
            // step.
            p += c->consumed;
            c = c->next;
        }
        buffer->end = w.out;
        *buffer->end = '\0';
    }

    while (first != nullptr) {
        // next is read before the record returns to the pool, which overwrites its first bytes
        // with a link.
        Conversion* next = first->next;
        binmem_free(first, sizeof(Conversion));
        first = next;
    }
    return ok;
}

int _Caldrix_ssprintf(ssbuf* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = _Caldrix_vssprintf(buffer, format, args);
    va_end(args);
    return result;
}
