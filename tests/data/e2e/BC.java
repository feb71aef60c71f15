class B {
}

class C {
}
