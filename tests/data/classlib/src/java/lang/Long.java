package java.lang;

public final class Long extends Number {
    public static final long MIN_VALUE = 0x8000000000000000L;
    public static final long MAX_VALUE = 0x7fffffffffffffffL;
    public static final Class TYPE = null;

    public Long(long value) {
    }

    public Long(String s) throws NumberFormatException {
    }

    public static long parseLong(String s) throws NumberFormatException {
        return 0L;
    }

    public static Long valueOf(String s) throws NumberFormatException {
        return null;
    }

    public static String toString(long l) {
        return null;
    }

    public int intValue() {
        return 0;
    }

    public long longValue() {
        return 0L;
    }

    public float floatValue() {
        return 0.0f;
    }

    public double doubleValue() {
        return 0.0;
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
