interface I { Object O = new Object() { Object p = super.q; }; I() {} }
class B extends B { B b = B.this.x; class C extends C {} }
