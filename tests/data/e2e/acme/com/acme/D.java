package com.acme;

class D {
}
