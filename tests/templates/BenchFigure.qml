import Tessal

Skeleton {}
