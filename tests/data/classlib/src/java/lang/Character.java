package java.lang;

public final class Character implements java.io.Serializable {
    public static final char MIN_VALUE = '\u0000';
    public static final char MAX_VALUE = '\uffff';
    public static final int MIN_RADIX = 2;
    public static final int MAX_RADIX = 36;
    public static final Class TYPE = null;

    public Character(char value) {
    }

    public char charValue() {
        return 0;
    }

    public static boolean isDigit(char ch) {
        return false;
    }

    public static boolean isLetter(char ch) {
        return false;
    }

    public static boolean isLetterOrDigit(char ch) {
        return false;
    }

    public static boolean isWhitespace(char ch) {
        return false;
    }

    public static boolean isLowerCase(char ch) {
        return false;
    }

    public static boolean isUpperCase(char ch) {
        return false;
    }

    public static char toLowerCase(char ch) {
        return ch;
    }

    public static char toUpperCase(char ch) {
        return ch;
    }

    public static int digit(char ch, int radix) {
        return -1;
    }

    public static char forDigit(int digit, int radix) {
        return 0;
    }

    public boolean equals(Object obj) {
        return false;
    }

    public int hashCode() {
        return 0;
    }

    public String toString() {
        return null;
    }
}
