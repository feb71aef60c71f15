package java.lang;

public final class StringBuffer implements java.io.Serializable {
    public StringBuffer() {
    }

    public StringBuffer(int length) {
    }

    public StringBuffer(String str) {
    }

    public int length() {
        return 0;
    }

    public int capacity() {
        return 0;
    }

    public void setLength(int newLength) {
    }

    public char charAt(int index) {
        return 0;
    }

    public void setCharAt(int index, char ch) {
    }

    public StringBuffer append(Object obj) {
        return this;
    }

    public StringBuffer append(String str) {
        return this;
    }

    public StringBuffer append(char[] str) {
        return this;
    }

    public StringBuffer append(boolean b) {
        return this;
    }

    public StringBuffer append(char c) {
        return this;
    }

    public StringBuffer append(int i) {
        return this;
    }

    public StringBuffer append(long l) {
        return this;
    }

    public StringBuffer append(float f) {
        return this;
    }

    public StringBuffer append(double d) {
        return this;
    }

    public StringBuffer insert(int offset, String str) {
        return this;
    }

    public StringBuffer insert(int offset, char c) {
        return this;
    }

    public StringBuffer reverse() {
        return this;
    }

    public String toString() {
        return null;
    }
}
