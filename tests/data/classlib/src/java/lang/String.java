package java.lang;

public final class String implements java.io.Serializable {
    public String() {
    }

    public String(String value) {
    }

    public String(char[] value) {
    }

    public String(char[] value, int offset, int count) {
    }

    public String(byte[] bytes) {
    }

    public String(StringBuffer buffer) {
    }

    public int length() {
        return 0;
    }

    public char charAt(int index) {
        return 0;
    }

    public boolean equals(Object anObject) {
        return false;
    }

    public boolean equalsIgnoreCase(String anotherString) {
        return false;
    }

    public int compareTo(String anotherString) {
        return 0;
    }

    public boolean startsWith(String prefix) {
        return false;
    }

    public boolean endsWith(String suffix) {
        return false;
    }

    public int hashCode() {
        return 0;
    }

    public int indexOf(int ch) {
        return -1;
    }

    public int indexOf(String str) {
        return -1;
    }

    public int indexOf(String str, int fromIndex) {
        return -1;
    }

    public int lastIndexOf(int ch) {
        return -1;
    }

    public String substring(int beginIndex) {
        return this;
    }

    public String substring(int beginIndex, int endIndex) {
        return this;
    }

    public String concat(String str) {
        return this;
    }

    public String replace(char oldChar, char newChar) {
        return this;
    }

    public String toLowerCase() {
        return this;
    }

    public String toUpperCase() {
        return this;
    }

    public String trim() {
        return this;
    }

    public String toString() {
        return this;
    }

    public char[] toCharArray() {
        return null;
    }

    public byte[] getBytes() {
        return null;
    }

    public String intern() {
        return this;
    }

    public static String valueOf(Object obj) {
        return null;
    }

    public static String valueOf(char[] data) {
        return null;
    }

    public static String valueOf(boolean b) {
        return null;
    }

    public static String valueOf(char c) {
        return null;
    }

    public static String valueOf(int i) {
        return null;
    }

    public static String valueOf(long l) {
        return null;
    }

    public static String valueOf(float f) {
        return null;
    }

    public static String valueOf(double d) {
        return null;
    }
}
