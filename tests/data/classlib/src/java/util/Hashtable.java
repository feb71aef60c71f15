package java.util;

public class Hashtable extends Dictionary implements Map, Cloneable, java.io.Serializable {
    public Hashtable() {
    }

    public Hashtable(int initialCapacity) {
    }

    public Hashtable(int initialCapacity, float loadFactor) {
    }

    public int size() {
        return 0;
    }

    public boolean isEmpty() {
        return true;
    }

    public synchronized Enumeration keys() {
        return null;
    }

    public synchronized Enumeration elements() {
        return null;
    }

    public synchronized boolean contains(Object value) {
        return false;
    }

    public boolean containsValue(Object value) {
        return false;
    }

    public synchronized boolean containsKey(Object key) {
        return false;
    }

    public synchronized Object get(Object key) {
        return null;
    }

    protected void rehash() {
    }

    public synchronized Object put(Object key, Object value) {
        if (value == null) {
            throw new NullPointerException();
        }
        return null;
    }

    public synchronized Object remove(Object key) {
        return null;
    }

    public synchronized void clear() {
    }

    public synchronized Object clone() {
        return this;
    }

    public synchronized String toString() {
        return null;
    }
}
