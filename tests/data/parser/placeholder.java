class A { char c = '\\'; }
