package java.util;

public class Vector implements Cloneable, java.io.Serializable {
    protected Object[] elementData;
    protected int elementCount;
    protected int capacityIncrement;

    public Vector() {
        this(10);
    }

    public Vector(int initialCapacity) {
        this(initialCapacity, 0);
    }

    public Vector(int initialCapacity, int capacityIncrement) {
        this.elementData = new Object[initialCapacity];
        this.capacityIncrement = capacityIncrement;
    }

    public final synchronized void copyInto(Object[] anArray) {
    }

    public final synchronized void trimToSize() {
    }

    public final synchronized void ensureCapacity(int minCapacity) {
    }

    public final synchronized void setSize(int newSize) {
    }

    public final int capacity() {
        return elementData.length;
    }

    public final int size() {
        return elementCount;
    }

    public final boolean isEmpty() {
        return elementCount == 0;
    }

    public final synchronized Enumeration elements() {
        return null;
    }

    public final boolean contains(Object elem) {
        return indexOf(elem, 0) >= 0;
    }

    public final int indexOf(Object elem) {
        return indexOf(elem, 0);
    }

    public final synchronized int indexOf(Object elem, int index) {
        return -1;
    }

    public final int lastIndexOf(Object elem) {
        return -1;
    }

    public final synchronized Object elementAt(int index) {
        if (index >= elementCount) {
            throw new ArrayIndexOutOfBoundsException(index);
        }
        return elementData[index];
    }

    public final synchronized Object firstElement() {
        return elementAt(0);
    }

    public final synchronized Object lastElement() {
        return elementAt(elementCount - 1);
    }

    public final synchronized void setElementAt(Object obj, int index) {
    }

    public final synchronized void removeElementAt(int index) {
    }

    public final synchronized void insertElementAt(Object obj, int index) {
    }

    public final synchronized void addElement(Object obj) {
    }

    public final synchronized boolean removeElement(Object obj) {
        return false;
    }

    public final synchronized void removeAllElements() {
    }

    public synchronized Object clone() {
        return this;
    }

    public final synchronized String toString() {
        return null;
    }
}
